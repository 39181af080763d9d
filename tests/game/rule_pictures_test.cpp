// What the table shows of the house rules in play: the marks of the states while they last, the
// effects' panel, and the line that says why a rule refuses the human's cards.
#include <gtest/gtest.h>

#include <algorithm>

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
  for (int s = 1; s <= MaxHandSlots; ++s)
    if (hand[s] == card) return Play(PlayGroup, {s});
  return Pass();
}

// Hears the reasons the human is told when a rule refuses his cards.
struct RefusalLog final : GameObserver {
  void OnRefusal(const std::string& reason) override { heard.push_back(reason); }
  std::vector<std::string> heard;
};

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
  RefusalLog log;
  observer = &log;
  PlayFrom(WithRules({LocalRule::SuitLock}),
           {{S(3), H(9), S(8), C(13)}, {S(6), H(3), H(4)}, {D(3), D(4)}, {C(3), C(4)}}, S(6));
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
  Raise(C(13));  // two ranks: the standard rules refuse them, so the line goes and nothing is told
  EXPECT_FALSE(Shows(PicRuleRefusal));
  Raise(C(13));
  EXPECT_EQ(log.heard, std::vector<std::string>(3, "縛り中です：スペードしか出せません"));
  game->KeyDown(VkShift);  // the pass ends his turn, and the line with it
  EXPECT_FALSE(Shows(PicRuleRefusal));
  RunComputers();  // everyone passes back to seat 1: the table clears and the lock ends
  EXPECT_EQ(game->field().LockedSuits, 0);
  EXPECT_FALSE(Shows(PicLockMark));
}

TEST_F(RulePictures, TheJackBackAndTheReversedDirectionShowWhileTheyLast) {
  PlayFrom(WithRules({LocalRule::JackBack, LocalRule::NineReverse}),
           {{S(11), S(9), C(13), C(12)}, {H(3), H(4), H(5)}, {D(3), D(4)}, {C(3), C(4)}}, NoCard);
  Raise(S(11));
  game->PressButton(CmdOkay);
  EXPECT_TRUE(Shows(PicJackBackMark));
  EXPECT_FALSE(Shows(PicDirectionMark));
  RunComputers();  // all pass: the table clears, the jack back with it, and the human leads again
  ASSERT_EQ(game->currentSeat(), 0);
  EXPECT_FALSE(Shows(PicJackBackMark));
  Raise(S(9));
  game->PressButton(CmdOkay);
  EXPECT_TRUE(Shows(PicDirectionMark));
  EXPECT_EQ(game->currentSeat(), 3);  // the turn goes the other way
  EXPECT_TRUE(game->model().titleLabels[3].highlighted);
  RunComputers();
  EXPECT_TRUE(Shows(PicDirectionMark));  // for the rest of the hand
  StartWithDeal(StandardDeal(), WithRules({LocalRule::NineReverse}));
  EXPECT_FALSE(Shows(PicDirectionMark));  // a new hand starts in seat order
}

// An effect's panel stands while the table pauses on it, then leaves; a computer's discards show
// face up meanwhile.
TEST_F(RulePictures, EffectsAreFlashedOnThePanelAndDiscardsShownFaceUp) {
  std::vector<std::string> flashed;
  std::vector<int> faceUp;  // seat 2's cards nudged toward the table, as they show
  duringPause = [&] {
    if (!Shows(PicEffectPanel)) return;
    flashed.push_back(game->model().effectText);
    for (int slot = 1; slot <= game->players()[2].Dealt; ++slot) {
      const Sprite& sprite = game->model().sprites[game->players()[2].FirstSprite + slot - 1];
      if (sprite.visible && sprite.top == CardY(2, slot) + TowardTable(2).dy)
        faceUp.push_back(sprite.picture);
    }
  };
  PlayFrom(WithRules({LocalRule::EightCut, LocalRule::FiveSkip, LocalRule::TenDiscard}),
           {{S(8), S(5), C(13), C(12)}, {H(3), H(4), H(5)}, {D(10), D(3), D(4)}, {C(3), C(4)}}, NoCard);
  Raise(S(8));
  game->PressButton(CmdOkay);  // cut: the human leads again
  Raise(S(5));
  game->PressButton(CmdOkay);  // one five: seat 1 is skipped, seat 2 answers with its ten
  computer.decide = [](Seat seat, const HandRow& hand, int, const FieldState&) {
    return seat == 2 ? PlaySingle(hand, D(10)) : Pass();
  };
  RunComputers();
  const std::vector<std::string> expected{"８切り", "５スキップ：左", "１０捨て：１枚"};
  EXPECT_EQ(flashed, expected);
  EXPECT_EQ(CountPauses(700), 3);
  ASSERT_EQ(faceUp.size(), 1u);  // the card seat 2 discarded, for everyone to see
  EXPECT_TRUE(faceUp[0] == D(3) || faceUp[0] == D(4));
  EXPECT_FALSE(Shows(PicEffectPanel));
  EXPECT_EQ(game->players()[2].CardsLeft, 1);
}

TEST_F(RulePictures, TheUpheavalIsFlashedBeforeTheHandsSwap) {
  std::vector<std::vector<CardCode>> rows(4);
  for (int rank = 3; rank <= 10; ++rank) rows[0].push_back(S(rank));
  for (int rank = 3; rank <= 7; ++rank) rows[0].push_back(H(rank));  // the human: nothing above 10
  std::vector<CardCode> rest;
  for (CardCode c = 1; c <= 52; ++c)
    if (std::find(rows[0].begin(), rows[0].end(), c) == rows[0].end()) rest.push_back(c);
  for (Seat s = 1; s < DefaultSeats; ++s) rows[s].assign(rest.begin() + 13 * (s - 1), rest.begin() + 13 * s);
  std::vector<std::string> flashed;
  duringPause = [&] {
    if (Shows(PicEffectPanel)) flashed.push_back(game->model().effectText);
  };
  StartWithDeal(rows, WithRules({LocalRule::Upheaval}));
  EXPECT_EQ(flashed, std::vector<std::string>{"天変地異"});
  EXPECT_FALSE(Shows(PicEffectPanel));
}

TEST_F(RulePictures, TheStandardGameShowsNoneOfThem) {
  PlayFrom(Settings{}, {{S(3), H(9), S(8), C(13)}, {S(6), H(3), H(4)}, {D(3), D(4)}, {C(3), C(4)}}, S(6));
  Raise(S(3));
  game->PressButton(CmdOkay);
  RunComputers();
  Raise(H(9));
  EXPECT_TRUE(game->model().isButtonActive(CmdOkay));
  for (Picture p :
       {PicRulesLine, PicLockMark, PicJackBackMark, PicDirectionMark, PicEffectPanel, PicRuleRefusal})
    EXPECT_FALSE(Shows(p)) << p;
}

}  // namespace
}  // namespace ratoba::testing
