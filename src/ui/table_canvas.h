// The table's client area: paints the table model in stacking order and turns a mouse press
// into a press on the topmost card under it.
#pragma once

#include <QFont>
#include <QWidget>
#include <array>
#include <functional>

#include "game/game.h"
#include "ui/pictures.h"

namespace ratoba {

class TableCanvas : public QWidget {
  Q_OBJECT

 public:
  TableCanvas(const Game& game, const PictureSet& pictures, QWidget* parent = nullptr);
  void SetFonts(const QFont& label, const QFont& labelBold, const QFont& panel);
  const Game& ShownGame() const { return game_; }
  // Called with the index of the card sprite a mouse press lands on.
  std::function<void(int sprite)> onCardPressed;
  // Called with every key pressed on the table (the only control that takes the focus); true
  // when the key was consumed.
  std::function<bool(int qtKey)> onKey;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Item {
    int z;
    int order;    // ties keep the order of the plan: pictures first, then sprites by index
    int sprite;   // -1 for a named picture
    int picture;  // the named picture when sprite is -1
  };
  std::vector<Item> VisibleItems() const;
  QRect ItemRect(const Item& item) const;
  void PaintSprite(QPainter& painter, const Sprite& sprite) const;
  void PaintPicture(QPainter& painter, int picture) const;
  void PaintLabel(QPainter& painter, const QRect& place, const SeatLabel& label, bool score) const;
  void PaintResult(QPainter& painter, const QRect& place) const;
  void PaintRulePicture(QPainter& painter, const QRect& place, int picture) const;
  void PaintRulesLine(QPainter& painter, const QRect& place) const;
  void PaintLockMark(QPainter& painter, const QRect& place) const;
  void PaintDirectionMark(QPainter& painter, const QRect& place) const;
  const QPixmap& MarkedCard(int code) const;

  const Game& game_;
  const PictureSet& pictures_;
  QFont labelFont_, labelBoldFont_, panelFont_;
  mutable std::array<QPixmap, 54> marked_;  // card pictures with the cursor mark, made on first use
};

}  // namespace ratoba
