/*
 * Builds proof windows from small hand-made plans and checks their pictures, layout and result.
 * The hand row gives each slot its own code and the picture source notes the codes requested, so
 * the list of requests tells which slots were drawn and in what order. Layout is read from child
 * widgets found by object name, in pixels. The last test runs the window modally, where the
 * closing action must be arranged before the call that blocks.
 */
#include "ui/proof_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "dialog_harness.h"

namespace ratoba {
namespace {

using testing::Child;
using testing::DialogTest;
using testing::WhenModalOpens;

// Slots s of the row hold the card code 10 + s.
HandRow NumberedRow() {
  HandRow row{};
  for (int s = 1; s <= MaxHandSlots; ++s) row[static_cast<std::size_t>(s)] = static_cast<CardCode>(10 + s);
  return row;
}

// Entries count from 1, so the count is raised before it is used as an index: {4, 2, 7} gives
// Count 3 with Slots[1] = 4, Slots[2] = 2 and Slots[3] = 7. Three or more cards make a sequence,
// fewer a group. The list must fit the step's array.
PlanStep Step(std::initializer_list<int> handSlots) {
  PlanStep step;
  step.Kind = handSlots.size() >= 3 ? PlaySequence : PlayGroup;
  for (int slot : handSlots) step.Slots[static_cast<std::size_t>(++step.Count)] = slot;
  return step;
}

// A picture source that notes the codes it was asked for.
struct Pictures {
  std::vector<int> asked;
  // The function returned points back to this object, which must live as long as the function may
  // be called. The red part of the colour is the code, so different cards get different pictures.
  CardPictureSource Source() {
    return [this](int code) {
      asked.push_back(code);
      QPixmap picture(71, 96);
      picture.fill(QColor(code, 0, 0));
      return picture;
    };
  }
};

// A missing child gives an empty rectangle, so the comparison fails and the remaining checks still
// run.
QRect GeometryOf(const QWidget& window, const char* name) {
  const QWidget* child = Child<QWidget>(window, name);
  return child ? child->geometry() : QRect();
}

using ProofWindowTest = DialogTest;

TEST_F(ProofWindowTest, ShowsOneRowPerStepFannedAndTheControlsBelowTheFourteenthRow) {
  Plan plan{};
  plan[1] = Step({4, 2, 7});
  plan[2] = Step({9});
  Pictures pictures;
  ProofWindow window(2, 2, plan, NumberedRow(), pictures.Source());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Proof - 2"));
  EXPECT_EQ(window.size(), QSize(345, 380));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  // Slots 4, 2 and 7 of the first step, then slot 9 of the second: the cards keep the order of the
  // step and are not sorted by slot.
  EXPECT_EQ(pictures.asked, (std::vector<int>{14, 12, 17, 19}));
  EXPECT_EQ(GeometryOf(window, "AnaPic1"), QRect(0, 0, 71, 95));
  EXPECT_EQ(GeometryOf(window, "AnaPic2"), QRect(27, 0, 71, 95));  // 20 pt = 26 2/3 px
  EXPECT_EQ(GeometryOf(window, "AnaPic3"), QRect(53, 0, 71, 95));  // 40 pt = 53 1/3 px
  // The picture numbers run on from step to step, so the first card of the second step is the
  // fourth picture.
  EXPECT_EQ(GeometryOf(window, "AnaPic4"), QRect(0, 20, 71, 95));  // 15 pt = 20 px
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("AnaPic5")), nullptr);
  // A later picture lies over an earlier one.
  EXPECT_EQ(window.childAt(40, 10), Child<QLabel>(window, "AnaPic2"));
  // At this point the first picture (y from 0 to 94) and the fourth (y from 20) overlap; the
  // second starts only at x = 27.
  EXPECT_EQ(window.childAt(10, 30), Child<QLabel>(window, "AnaPic4"));
  // Row fourteen starts at 13 × 20 = 260 and is 95 high, so it ends at 355, where the controls
  // begin.
  EXPECT_EQ(GeometryOf(window, "CmdExit"), QRect(0, 355, 89, 25));
  EXPECT_EQ(GeometryOf(window, "CmdSkip"), QRect(116, 355, 89, 25));
  EXPECT_EQ(GeometryOf(window, "TxtLevel"), QRect(231, 355, 57, 28));
  const QLineEdit* level = Child<QLineEdit>(window, "TxtLevel");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->text(), QStringLiteral("2"));
  EXPECT_EQ(level->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(Child<QPushButton>(window, "CmdExit")->text(), QStringLiteral("Exit"));
  EXPECT_EQ(Child<QPushButton>(window, "CmdSkip")->text(), QStringLiteral("Skip"));
}

TEST_F(ProofWindowTest, FourteenStepsAndARunOfThirteenFitTheWindowUnchanged) {
  Plan plan{};
  plan[1] = Step({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  constexpr int FourteenSteps = 14;  // the longest plan of four seats
  for (int k = 2; k <= FourteenSteps; ++k) plan[static_cast<std::size_t>(k)] = Step({14});
  Pictures pictures;
  ProofWindow window(1, FourteenSteps, plan, NumberedRow(), pictures.Source());
  // Thirteen cards in the first step and one in each of the thirteen steps after it.
  EXPECT_EQ(pictures.asked.size(), 13u + 13u);
  // Twelve offsets of 20 pt are 240 pt, or 320 px. The picture would reach x = 391, past the
  // window's width of 345, and is cut off there; the window does not grow.
  EXPECT_EQ(GeometryOf(window, "AnaPic13"), QRect(320, 0, 71, 95));  // 240 pt
  EXPECT_EQ(GeometryOf(window, "AnaPic26"), QRect(0, 260, 71, 95));  // the fourteenth row at 195 pt
  EXPECT_EQ(Child<QLineEdit>(window, "TxtLevel")->text(), QStringLiteral("14"));
  EXPECT_EQ(window.size(), QSize(345, 380));
}

TEST_F(ProofWindowTest, StepsAndSlotsOutOfRangeAreLeftOut) {
  Plan plan{};
  // Slot 0 and the slot after the last are both outside the row, which leaves slot 3 with its code
  // 13.
  plan[1] = Step({0, 3, MaxHandSlots + 1});
  // The count claims more entries than a step has. The entries that exist are all filled with a
  // good slot, so the number of pictures shows exactly where the window stopped reading.
  plan[2].Count = 99;
  for (int e = 1; e <= MaxPlayCards; ++e) plan[2].Slots[static_cast<std::size_t>(e)] = 1;
  Pictures pictures;
  ProofWindow window(3, 99, plan, NumberedRow(), pictures.Source());
  // Step 1 shows its one good slot, step 2 at most MaxPlayCards cards, and the missing steps nothing.
  EXPECT_EQ(pictures.asked.size(), 1u + MaxPlayCards);
  EXPECT_EQ(pictures.asked.front(), 13);
}

TEST_F(ProofWindowTest, ShowPlanIsFalseOnlyWhenSkipOrEscClosedIt) {
  struct Case {
    const char* how;
    std::function<void(QWidget&)> close;
    bool result;
  };
  const Case cases[] = {
      {"Exit", [](QWidget& w) { Child<QPushButton>(w, "CmdExit")->click(); }, true},
      {"close box", [](QWidget& w) { w.close(); }, true},
      {"Skip", [](QWidget& w) { Child<QPushButton>(w, "CmdSkip")->click(); }, false},
      {"Esc",
       [](QWidget& w) {
         QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(&w, &esc);
       },
       false},
  };
  Plan plan{};
  plan[1] = Step({1});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Arranged before ShowPlan, which does not return until the window is closed; the callback
    // runs while that call is waiting. It may refer to the case because the call ends within the
    // same round of the loop.
    WhenModalOpens([&c](QWidget& open) {
      EXPECT_EQ(open.windowTitle(), QStringLiteral("Proof - 1"));
      EXPECT_TRUE(testing::IsCentredOnScreen(open));
      c.close(open);
      EXPECT_FALSE(open.isVisible());
    });
    // The temporary Pictures lives until the end of this full expression, so its source stays
    // valid for the whole modal run.
    EXPECT_EQ(ProofWindow::ShowPlan(1, 1, plan, NumberedRow(), Pictures().Source(), nullptr), c.result);
  }
}

}  // namespace
}  // namespace ratoba
