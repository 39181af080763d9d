// The analysis window: one complete plan of a computer player's search, a row of card pictures per
// step, shown modally while the search waits.
#pragma once

#include <QPixmap>
#include <functional>

#include "ai/plan.h"
#include "core/cards.h"
#include "ui/form_dialog.h"

namespace ratoba {

// The face picture of a card code (0 the back, 1..53 the faces).
using CardPictureSource = std::function<QPixmap(int code)>;

class ProofWindow : public FormDialog {
  Q_OBJECT

 public:
  // Builds the window for plan(1..leafLevel) of the seat whose row is hand.
  ProofWindow(int seat, int leafLevel, const Plan& plan, const HandRow& hand,
              const CardPictureSource& cardPicture, QWidget* parent = nullptr);

  // Builds the window afresh, runs it modally and drops it. False when Skip (or Esc) closed it: the
  // search then shows no more plans; true for Exit or the close box.
  static bool ShowPlan(int seat, int leafLevel, const Plan& plan, const HandRow& hand,
                       const std::function<QPixmap(int code)>& cardPicture, QWidget* parent);

  bool Skipped() const { return skipped_; }

 public slots:
  void Exit();
  void Skip();

 private:
  void AddCardPictures(int leafLevel, const Plan& plan, const HandRow& hand,
                       const CardPictureSource& cardPicture);
  void AddControls(int leafLevel);

  bool skipped_ = false;
};

}  // namespace ratoba
