// The house rules at the table window: the settings menu's entry and what its dialog writes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "dialog_harness.h"
#include "store/settings.h"
#include "table_window_harness.h"

namespace ratoba::testing {
namespace {

using RulesAtTheTable = WindowWithSettingsFile;

TEST_F(RulesAtTheTable, TheEntryFollowsTheStrengthAndIsEnabledWithTheJoker) {
  Open();
  QMenu* setup = OpenMenu("設定(&O)");
  QAction* entry = ActionTitled(setup, "ローカルルール(&L)...");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(setup->actions().indexOf(entry),
            setup->actions().indexOf(ActionTitled(setup, "コンピュータの強さ(&C)")) + 1);
  QAction* joker = ActionTitled(setup, "ジョーカを使う(&J)");
  EXPECT_TRUE(entry->isEnabled());
  window->ButtonOf(CmdStart)->click();
  OpenMenu("設定(&O)");
  EXPECT_FALSE(entry->isEnabled());
  EXPECT_EQ(entry->isEnabled(), joker->isEnabled());
  game->MenuStop();
  OpenMenu("設定(&O)");
  EXPECT_TRUE(entry->isEnabled());
}

TEST_F(RulesAtTheTable, OkWritesSectionRulesAloneAndCancelWritesNothing) {
  const std::string before = "[Setup]\r\nSkill=0\r\nJoker=-1\r\n[Score]\r\nScore0=0,0,0,12345\r\n";
  WriteBytes(ini, before);
  Open(ReadSettings(ini));
  QAction* entry = ActionTitled(OpenMenu("設定(&O)"), "ローカルルール(&L)...");
  WhenModalOpens([](QWidget& open) {
    Child<QPushButton>(open, "Preset2")->click();
    Child<QPushButton>(open, "CmdCancel")->click();
  });
  entry->trigger();
  EXPECT_EQ(ReadBytes(ini), before);
  EXPECT_TRUE(game->settings().Rules.none());

  WhenModalOpens([](QWidget& open) {
    Child<QPushButton>(open, "Preset1")->click();
    Child<QCheckBox>(open, "Upheaval")->click();
    Child<QPushButton>(open, "CmdOK")->click();
  });
  entry->trigger();
  EXPECT_EQ(ReadBytes(ini), before +
                                "[Rules]\r\nEightCut=-1\r\nSuitLock=-1\r\nSpadeThree=-1\r\nJackBack=-1\r\n"
                                "FiveSkip=0\r\nNineReverse=0\r\nTenDiscard=0\r\nFiveRevolution=0\r\n"
                                "SequenceRevolution=0\r\nForbiddenFinish=-1\r\nUpheaval=-1\r\n");
  EXPECT_EQ(game->settings().Rules, ReadSettings(ini).Rules);
  EXPECT_TRUE(game->model().pictures[PicRulesLine].visible);

  // The dialog opens on the rules chosen.
  WhenModalOpens([](QWidget& open) {
    EXPECT_TRUE(Child<QCheckBox>(open, "Upheaval")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(open, "FiveSkip")->isChecked());
    open.close();
  });
  entry->trigger();
}

}  // namespace
}  // namespace ratoba::testing
