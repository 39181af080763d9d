// The house rules at the table window: the settings menu's entry and what its dialog writes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>

#include "dialog_harness.h"
#include "fixtures.h"
#include "game/game_test_access.h"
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
  // The menu is opened anew after each change in the game before the entry is read. The pointers
  // from the first opening are used again, so reopening must keep the same actions.
  OpenMenu("設定(&O)");
  EXPECT_FALSE(entry->isEnabled());
  EXPECT_EQ(entry->isEnabled(), joker->isEnabled());
  game->MenuStop();
  OpenMenu("設定(&O)");
  EXPECT_TRUE(entry->isEnabled());
}

TEST_F(RulesAtTheTable, OkWritesSectionRulesAloneAndCancelWritesNothing) {
  // The text has no [Rules] section, so the game starts with no rule on. The file is compared byte
  // by byte, which covers line ends and the score section as well as the values.
  const std::string before = "[Setup]\r\nSkill=0\r\nJoker=-1\r\n[Score]\r\nScore0=0,0,0,12345\r\n";
  WriteBytes(ini, before);
  Open(ReadSettings(ini));
  QAction* entry = ActionTitled(OpenMenu("設定(&O)"), "ローカルルール(&L)...");
  // The preset is clicked before Cancel so that the dialog has changes to throw away. The callback
  // is set before trigger(), which returns only after the modal dialog has closed.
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
  // A checked rule is written as -1 and an unchecked one as 0. The first preset gives five rules
  // and the click on Upheaval a sixth, so six lines read -1. The section is added behind the old
  // text, which stays as it was.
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

// After his tens the human raises the cards to discard by mouse or by keys; the OK button reads 捨てる
// and Enter presses it, Esc discards nothing, and the hint raises what the strongest level would discard.
class DiscardAtTheTable : public WindowWithSettingsFile {
 protected:
  // Brings the game to the point where the human owes a discard: start, exchange, a known hand,
  // then both tens played. The row must contain the tens of spades and hearts, since they are
  // clicked here.
  void PlayTensFrom(const std::vector<CardCode>& row) {
    Settings settings;
    settings.Rules.set(LocalRule::TenDiscard, true);
    Open(settings);
    window->ButtonOf(CmdStart)->click();
    Key(Qt::Key_Return);  // the forced exchange
    ASSERT_EQ(game->phase(), Phase::Play);
    ASSERT_EQ(game->currentSeat(), 0);
    using namespace fixtures;
    // The hands are replaced in the game itself, not through the window, so the window is synced
    // before any card is clicked.
    GameTestAccess::SetHands(*game, {row, {H(3), H(4)}, {D(3), D(4)}, {C(3), C(4)}});
    window->Sync();
    ClickCard(fixtures::S(10));
    ClickCard(fixtures::H(10));
    Key(Qt::Key_Return);
    // Two tens were played, so up to two cards may be discarded.
    ASSERT_EQ(game->discardAllowed(), 2);
  }
  // Slots count from 1, which leaves 0 free to mean that the human does not hold the card.
  int SlotOf(CardCode card) const {
    for (int s = 1; s <= MaxHandSlots; ++s)
      if (game->hands()[0][s] == card) return s;
    return 0;
  }
  // The card must be in the human's hand. Slot 1 is drawn by FirstSprite itself, hence the minus
  // one. The press goes straight to the canvas and no release follows: the press alone raises or
  // lowers the card.
  void ClickCard(CardCode card) {
    const Sprite& sprite = game->model().sprites[game->players()[0].FirstSprite + SlotOf(card) - 1];
    const QPointF at(sprite.left + 3, sprite.top + 50);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->Canvas(), &press);
  }
};

TEST_F(DiscardAtTheTable, ByMouseAndEnter) {
  using namespace fixtures;
  PlayTensFrom({S(10), H(10), S(4), S(6), S(7)});
  QPushButton* ok = window->ButtonOf(CmdOkay);
  EXPECT_EQ(ok->text(), QString::fromUtf8("捨てる"));
  EXPECT_FALSE(ok->isEnabled());
  ClickCard(S(4));
  ClickCard(S(7));
  EXPECT_TRUE(ok->isEnabled());
  Key(Qt::Key_Return);
  // Five cards less two tens and two discards leave one, the six that was not raised.
  EXPECT_EQ(game->players()[0].CardsLeft, 1);
  EXPECT_EQ(SlotOf(S(6)) != 0 && game->hands()[0][SlotOf(S(6))] == S(6), true);
  EXPECT_EQ(ok->text(), QString::fromUtf8("ＯＫ"));
  EXPECT_NE(game->currentSeat(), 0);
}

TEST_F(DiscardAtTheTable, ByTheCursorKeysOrNothingWithEsc) {
  using namespace fixtures;
  PlayTensFrom({S(10), H(10), S(4), S(6), S(7)});
  Key(Qt::Key_Right);  // the cursor to the first card left, then raise it
  Key(Qt::Key_Space);
  EXPECT_EQ(game->selectedCount(), 1);
  Key(Qt::Key_Space);
  Key(Qt::Key_Escape);
  // Three is the five dealt less the two tens, so Esc passed the turn on without a discard.
  EXPECT_EQ(game->players()[0].CardsLeft, 3);
  EXPECT_NE(game->currentSeat(), 0);
}

TEST_F(DiscardAtTheTable, TheHintRaisesWhatToDiscard) {
  using namespace fixtures;
  PlayTensFrom({S(10), H(10), S(4), S(6), S(7), C(1)});
  Key(Qt::Key_H);
  // The test does not fix which cards the hint picks, only that it raises at least one and no more
  // than the two allowed, and that the OK button agrees with the selection.
  EXPECT_GE(game->selectedCount(), 1);
  EXPECT_LE(game->selectedCount(), 2);
  EXPECT_EQ(window->ButtonOf(CmdOkay)->isEnabled(), game->selectedCount() > 0);
}

}  // namespace
}  // namespace ratoba::testing
