// The table canvas as a screen reader sees it: the seats, the play on the table, the revolution
// mark, the human's row as a list of cards, the result panel and the buttons, each with a role,
// a Japanese name and the place of its picture. Follow raises the accessibility events for what
// changed and shows the phrases announced since the last call in a notification, which a screen
// reader speaks as it appears.
#pragma once

#include <QAccessibleWidget>
#include <array>
#include <map>
#include <vector>

#include "game/spoken.h"
#include "table/layout.h"

namespace ratoba {

class TableCanvas;

// The objects painted on the table, in reading order.
enum class TablePartKind : int {
  LeftSeat,
  TopSeat,
  RightSeat,
  Field,
  Revolution,
  OwnSeat,
  Row,
  ResultLine1,
  ResultLine2,
  TitlePicture,
  Count
};
inline constexpr int TablePartCount = static_cast<int>(TablePartKind::Count);

class TableAccessible final : public QAccessibleWidget {
 public:
  explicit TableAccessible(TableCanvas* canvas);
  ~TableAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  // Raises the events for every change of the table since the last call: names, shown or
  // hidden objects, the cards of the row, raised cards and the cursor (the focus); then shows
  // the phrases announced meanwhile, joined, as the notification's text.
  void Follow();
  // Keeps the phrase for the next Follow: phrases of one moment are said together.
  void Announce(const QString& phrase);

  // Read by the parts.
  TableView View() const;
  const TableLayout& Layout() const;
  QRect OnScreen(const QRect& onCanvas) const;
  bool HasFocus() const;
  QAccessibleInterface* Part(TablePartKind kind) const { return parts_[static_cast<int>(kind)]; }
  QAccessibleInterface* CardPart(int sprite) const;

 private:
  struct Followed {
    bool known = false;
    std::array<QString, TablePartCount> names;
    std::array<bool, TablePartCount> shown{};
    std::vector<RowCard> row;
  };
  std::vector<QAccessibleInterface*> Buttons() const;
  void FollowParts(const TableView& view);
  void FollowRow(const TableView& view);

  const TableCanvas* canvas_;
  std::array<QAccessibleInterface*, TablePartCount> parts_{};
  QAccessibleInterface* notification_ = nullptr;
  mutable std::map<int, QAccessibleInterface*> cards_;  // by sprite, made on first use
  Followed followed_;
  QStringList pending_;
};

// Lets Qt build a TableAccessible for every table canvas.
void InstallTableAccessibility();

}  // namespace ratoba
