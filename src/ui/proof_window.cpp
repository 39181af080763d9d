/*
 * Builds and runs a modal dialog that draws one plan as overlapping rows of card pictures, a row
 * per step, above two buttons and a level field. ShowPlan makes the dialog on the stack and blocks
 * in exec until a button, Esc or the close box ends it. The constructor lays the cards, then the
 * controls below them; offsets are worked out in points and rounded to pixels when a widget is
 * placed. The skipped_ flag carries the outcome back to the caller.
 */
#include "ui/proof_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "core/texts.h"
#include "game/spoken.h"
#include "table/layout.h"
#include "ui/fonts.h"
#include "ui/widget_text.h"

namespace ratoba {
namespace {

constexpr QSize OuterSize(345, 380);
// The window measures in points; one point is 4/3 px.
constexpr double RowPitchPt = 15;
constexpr double CardPitchPt = 20;
// Row 14 starts at (14 - 1) x 15 = 195 pt; the controls stand below it however short the plan is,
// so they keep their place from one plan to the next.
constexpr double LastRowTopPt = 195;  // the top of a fourteenth row
constexpr double ControlGapPt = 20;
constexpr int LevelWidth = 57;
constexpr int LevelHeight = 28;
constexpr int WindowFontPixels = 12;   // 9 pt
constexpr int ControlFontPixels = 19;  // 14.25 pt

// Rounds to the nearest pixel. The card columns pass their whole offset, so rounding errors do not
// add up: 20, 40 and 60 pt fall at 27, 53 and 80 px.
int PointsToPixels(double points) { return static_cast<int>(std::lround(points * 4 / 3)); }
double PixelsToPoints(int pixels) { return pixels * 3.0 / 4; }

}  // namespace

ProofWindow::ProofWindow(int seat, int leafLevel, const Plan& plan, const HandRow& hand,
                         const CardPictureSource& cardPicture, QWidget* parent)
    : FormDialog(OuterSize, true, parent) {
  setObjectName(FromUtf8(texts::ProofCaption));
  setFont(TableFontPixels(WindowFontPixels, false));
  // The clamp bounds the rows read from the plan; AddControls gets the level as it was passed, so
  // the field shows the unclamped number.
  const int levels = std::clamp(leafLevel, 0, MaxPlanSteps);
  AddCardPictures(levels, plan, hand, cardPicture);
  AddControls(leafLevel);
  setWindowTitle(FromUtf8(texts::ProofCaptionLeadIn) + QString::number(seat));
}

bool ProofWindow::ShowPlan(int seat, int leafLevel, const Plan& plan, const HandRow& hand,
                           const std::function<QPixmap(int code)>& cardPicture, QWidget* parent) {
  ProofWindow window(seat, leafLevel, plan, hand, cardPicture, parent);
  window.exec();
  // The result of exec would not do here: the close box rejects the dialog just as Skip does, yet
  // must count as true.
  return !window.Skipped();
}

// Card e of step k stands (e - 1) x 20 pt from the left and (k - 1) x 15 pt from the top; each
// picture is made after the ones before it, so it is drawn over them.
void ProofWindow::AddCardPictures(int leafLevel, const Plan& plan, const HandRow& hand,
                                  const CardPictureSource& cardPicture) {
  int number = 0;
  for (int k = 1; k <= leafLevel; ++k) {
    const PlanStep& step = plan[static_cast<std::size_t>(k)];
    const int count = std::clamp(step.Count, 0, MaxPlayCards);
    for (int e = 1; e <= count; ++e) {
      const int slot = step.Slots[static_cast<std::size_t>(e)];
      // A slot outside the hand is passed over without using up a picture number, but later cards
      // keep their columns, since the position comes from e.
      if (slot < 1 || slot > MaxHandSlots) continue;
      auto* picture = new QLabel(this);
      picture->setObjectName(QStringLiteral("AnaPic") + QString::number(++number));
      picture->setGeometry(PointsToPixels((e - 1) * CardPitchPt), PointsToPixels((k - 1) * RowPitchPt),
                           CardWidth, CardHeight);
      picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      const CardCode card = hand[static_cast<std::size_t>(slot)];
      if (cardPicture) picture->setPixmap(cardPicture(card));
      picture->setAccessibleName(QString::fromStdString(CardName(card)));
      picture->raise();
    }
  }
}

void ProofWindow::AddControls(int leafLevel) {
  const QFont font = TableFontPixels(ControlFontPixels, false);
  const double topPt = LastRowTopPt + PixelsToPoints(CardHeight);
  const double skipLeftPt = PixelsToPoints(ButtonWidth) + ControlGapPt;
  const double levelLeftPt = skipLeftPt + PixelsToPoints(ButtonWidth) + ControlGapPt;
  const int top = PointsToPixels(topPt);
  QPushButton* exitButton = AddButton(this, QStringLiteral("CmdExit"), texts::ProofExit,
                                      QRect(0, top, ButtonWidth, ButtonHeight), font);
  QPushButton* skip =
      AddButton(this, QStringLiteral("CmdSkip"), texts::ProofSkip,
                QRect(PointsToPixels(skipLeftPt), top, ButtonWidth, ButtonHeight), font);
  SetCancelButton(skip);
  auto* level = new QLineEdit(QString::number(leafLevel), this);
  level->setObjectName(QStringLiteral("TxtLevel"));
  level->setGeometry(PointsToPixels(levelLeftPt), top, LevelWidth, LevelHeight);
  level->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  level->setFont(font);
  level->setAccessibleName(FromUtf8(texts::ProofLevelName));
  connect(exitButton, &QPushButton::clicked, this, &ProofWindow::Exit);
  connect(skip, &QPushButton::clicked, this, &ProofWindow::Skip);
  exitButton->setFocus();
}

void ProofWindow::Exit() { accept(); }

void ProofWindow::Skip() {
  skipped_ = true;
  reject();
}

}  // namespace ratoba
