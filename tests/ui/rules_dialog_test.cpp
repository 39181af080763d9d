// The rules dialog through its own controls and keys: presets, OK, キャンセル, Esc and the close box,
// the greyed スペ3返し, and the names a screen reader reads.
#include "ui/rules_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/rule_table.h"
#include "dialog_harness.h"

namespace ratoba {
namespace {

using testing::Child;
using testing::DialogTest;
using testing::WhenModalOpens;

using RulesDialogTest = DialogTest;

// Each check box has its rule's key from the rule table as object name, so the table links the
// two. The key is passed as a plain C string and must end in a null character. The result is null
// when the dialog has no such box.
QCheckBox* Box(const QWidget& dialog, LocalRule rule) {
  return dialog.findChild<QCheckBox*>(
      QString::fromLatin1(RowOf(rule).key.data()));
}

LocalRules Of(std::initializer_list<LocalRule> list) {
  LocalRules rules;
  for (LocalRule rule : list) rules.set(rule, true);
  return rules;
}

void Press(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(&widget, static_cast<Qt::Key>(key), modifiers);
}

// An accelerator clicks its control as a short animation, as a real press looks.
void PressAccelerator(QWidget& widget, int key) {
  Press(widget, key, Qt::AltModifier);
  // The click takes effect only when the animation ends. Without the wait, the next key would
  // arrive while the box is still unchanged.
  QTest::qWait(200);
}

TEST_F(RulesDialogTest, ShowsEveryRuleNamedAndExplainedInThreeGroups) {
  RulesDialog dialog(Of({LocalRule::SuitLock, LocalRule::Upheaval}), true, QIcon(), QFont());
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("ローカルルール"));
  EXPECT_EQ(dialog.findChildren<QGroupBox*>().size(), 3);
  // The numbers from 0 up to LocalRuleCount are cast to rules, so the enum must run without gaps
  // for each rule to be visited.
  for (int i = 0; i < LocalRuleCount; ++i) {
    const auto rule = static_cast<LocalRule>(i);
    QCheckBox* box = Box(dialog, rule);
    ASSERT_NE(box, nullptr) << i;
    // Only the start is compared, so the label may carry more after the name, such as its
    // accelerator.
    EXPECT_TRUE(box->text().startsWith(QString::fromUtf8(RowOf(rule).name.data()))) << i;
    EXPECT_EQ(box->accessibleDescription(), QString::fromUtf8(RowOf(rule).explanation.data()));
    EXPECT_EQ(box->isChecked(), rule == LocalRule::SuitLock || rule == LocalRule::Upheaval) << i;
    EXPECT_TRUE(box->isEnabled()) << i;
  }
  EXPECT_EQ(dialog.Checked(), Of({LocalRule::SuitLock, LocalRule::Upheaval}));
  EXPECT_NE(Child<QLabel>(dialog, "TakeEffect")->text().indexOf(QString::fromUtf8("次のスタート")), -1);
}

// The second argument says whether the joker is in use. Without it the box is disabled but stays
// checked, and Checked() still reports it, so pressing OK with the joker off does not lose the
// choice.
TEST_F(RulesDialogTest, SpadeThreeIsGreyedWithANoteWhileTheJokerIsOffAndKeepsItsChoice) {
  RulesDialog dialog(Of({LocalRule::SpadeThree}), false, QIcon(), QFont());
  QCheckBox* box = Box(dialog, LocalRule::SpadeThree);
  EXPECT_FALSE(box->isEnabled());
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(Child<QLabel>(dialog, "SpadeThreeExplanation")
                  ->text()
                  .endsWith(QString::fromUtf8("（ジョーカを使うときだけ）")));
  EXPECT_EQ(dialog.Checked(), Of({LocalRule::SpadeThree}));
}

TEST_F(RulesDialogTest, PresetButtonsCheckExactlyTheirRules) {
  // The order matters: after all rules are on, the next preset must uncheck boxes as well as check
  // them, and the last must clear the rest. The joker is off below, so the presets must also set
  // the greyed SpadeThree.
  const std::pair<const char*, LocalRules> presets[] = {
      {"Preset2", LocalRules::All()},
      {"Preset1", Of({LocalRule::EightCut, LocalRule::SuitLock, LocalRule::SpadeThree, LocalRule::JackBack,
                      LocalRule::ForbiddenFinish})},
      {"Preset0", LocalRules()},
  };
  RulesDialog dialog(Of({LocalRule::Upheaval}), false, QIcon(), QFont());
  for (const auto& [name, rules] : presets) {
    Child<QPushButton>(dialog, name)->click();
    EXPECT_EQ(dialog.Checked(), rules) << name;
  }
}

TEST_F(RulesDialogTest, KeysAloneCheckBoxesUseAPresetAndPressOk) {
  WhenModalOpens([](QWidget& open) {
    open.activateWindow();
    // Until the window is active there may be no focus widget, and the keys further down are sent
    // to that widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&open));
    PressAccelerator(open, Qt::Key_P);  // よく遊ばれる
    PressAccelerator(open, Qt::Key_J);  // 11バック off again
    QWidget* focused = QApplication::focusWidget();
    // The accelerator must move the focus as well as toggle the box, since Tab starts from here.
    ASSERT_EQ(focused, Box(open, LocalRule::JackBack));
    Press(*focused, Qt::Key_Tab);
    Press(*QApplication::focusWidget(), Qt::Key_Space);  // the box after it: 5枚革命
    Press(*QApplication::focusWidget(), Qt::Key_Return);
  });
  const std::optional<LocalRules> chosen = RulesDialog::Ask({}, true, QIcon(), QFont(), nullptr);
  ASSERT_TRUE(chosen.has_value());
  // The preset's five rules, less JackBack switched off by its accelerator, plus FiveRevolution
  // checked with Space. A value at all shows that Return pressed OK although a check box had the
  // focus.
  EXPECT_EQ(*chosen, Of({LocalRule::EightCut, LocalRule::SuitLock, LocalRule::SpadeThree,
                         LocalRule::FiveRevolution, LocalRule::ForbiddenFinish}));
}

TEST_F(RulesDialogTest, CancelEscAndTheCloseBoxGiveNothingBack) {
  const std::function<void(QWidget&)> ways[] = {
      [](QWidget& open) { Child<QPushButton>(open, "CmdCancel")->click(); },
      [](QWidget& open) { Press(open, Qt::Key_Escape); },
      [](QWidget& open) { open.close(); },
  };
  for (const auto& way : ways) {
    WhenModalOpens([&way](QWidget& open) {
      // Boxes are checked first so that there is a choice to drop. The result must be no value
      // rather than an empty set, because an empty set is what OK gives when every rule is off.
      Child<QPushButton>(open, "Preset2")->click();
      way(open);
    });
    EXPECT_FALSE(RulesDialog::Ask({}, true, QIcon(), QFont(), nullptr).has_value());
  }
}

}  // namespace
}  // namespace ratoba
