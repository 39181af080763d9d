// What the table shows of the house rules in play: the marks of the states while they last, the
// effects' panel, and the line that says why a rule refuses the human's cards.
#include <gtest/gtest.h>

#include "game_harness.h"
#include "game_test_access.h"

namespace ratoba::testing {
namespace {

Settings WithRules(std::initializer_list<LocalRule> list) {
  Settings settings;
  for (LocalRule rule : list) settings.Rules.set(rule, true);
  return settings;
}

// The seat plays the single of that card, if it holds it; otherwise it passes.
PlayOrder PlaySingle(const HandRow& hand, CardCode card) {
  for (int s = 1; s <= HandSlots; ++s)
    if (hand[s] == card) return Play(PlayGroup, {s});
  return Pass();
}

class RulePictures : public GameTest {
 protected:
  // After the first exchange, on the human's lead: these rows, and seat 1 answering a single with
  // the card given (the others pass).
  void PlayFrom(const Settings& settings, const std::vector<std::vector<CardCode>>& rows, CardCode answer) {
    StartWithDeal(StandardDeal(), settings);
    game->KeyDown(VkReturn);
    ASSERT_EQ(game->phase(), Phase::Play);
    ASSERT_EQ(game->currentSeat(), 0);
    GameTestAccess::SetHands(*game, rows);
    computer.decide = [answer](Seat seat, const HandRow& hand, int, const FieldState&) {
      return seat == 1 ? PlaySingle(hand, answer) : Pass();
    };
  }
  bool Shows(Picture picture) const { return game->model().pictures[picture].visible; }
};

TEST_F(RulePictures, ALockShowsItsSuitsAndWhyItRefusesTheHumansCardsUntilTheTableClears) {
  PlayFrom(WithRules({LocalRule::SuitLock}), {{S(3), H(9), S(8), C(13)}, {S(6), H(3), H(4)}, {D(3), D(4)}, {C(3), C(4)}},
           S(6));
  Raise(S(3));
  game->PressButton(CmdOkay);
  RunComputers();
  ASSERT_EQ(game->currentSeat(), 0);
  ASSERT_EQ(game->field().LockedSuits, 1);
  EXPECT_TRUE(Shows(PicLockMark));
  EXPECT_EQ(game->model().lockedSuits, 1);
  EXPECT_FALSE(Shows(PicRuleRefusal));

  Raise(H(9));  // stronger than the ♠6, but a heart
  EXPECT_FALSE(game->model().isButtonActive(CmdOkay));
  EXPECT_TRUE(Shows(PicRuleRefusal));
  EXPECT_EQ(game->model().refusalText, "縛り中です：スペードしか出せません");
  Raise(H(9));
  EXPECT_FALSE(Shows(PicRuleRefusal));
  Raise(S(8));
  EXPECT_TRUE(game->model().isButtonActive(CmdOkay));
  EXPECT_FALSE(Shows(PicRuleRefusal));
  Raise(S(8));
  Raise(H(9));
  EXPECT_TRUE(Shows(PicRuleRefusal));
  game->KeyDown(VkShift);  // the pass ends his turn, and the line with it
  EXPECT_FALSE(Shows(PicRuleRefusal));
  RunComputers();  // everyone passes back to seat 1: the table clears and the lock ends
  EXPECT_EQ(game->field().LockedSuits, 0);
  EXPECT_FALSE(Shows(PicLockMark));
}

TEST_F(RulePictures, TheStandardGameShowsNoneOfThem) {
  PlayFrom(Settings{}, {{S(3), H(9), S(8), C(13)}, {S(6), H(3), H(4)}, {D(3), D(4)}, {C(3), C(4)}}, S(6));
  Raise(S(3));
  game->PressButton(CmdOkay);
  RunComputers();
  Raise(H(9));
  EXPECT_TRUE(game->model().isButtonActive(CmdOkay));
  for (Picture p : {PicRulesLine, PicLockMark, PicJackBackMark, PicDirectionMark, PicEffectPanel, PicRuleRefusal})
    EXPECT_FALSE(Shows(p)) << p;
}

}  // namespace
}  // namespace ratoba::testing
