// The memo of the planner's turns: a playout that reads turns back from it plays exactly the hand
// the planner plays without it, and a turn is read back only for the very question it answers.
#include "ai/planner_memo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "ai/hand_playout.h"
#include "fixtures.h"

namespace ratoba {
namespace {

using namespace fixtures;

// A whole deal of 53 cards under a random set of house rules, the seat to lead chosen at random.
PlayoutPosition RandomDeal(std::mt19937& random) {
  std::vector<CardCode> deck(JokerCode);
  std::iota(deck.begin(), deck.end(), 1);
  std::shuffle(deck.begin(), deck.end(), random);
  PlayoutPosition p;
  for (size_t i = 0; i < deck.size(); ++i) {
    const Seat s = static_cast<Seat>(i % DefaultSeats);
    p.hands[s][++p.cardsLeft[s]] = deck[i];
  }
  p.rules = LocalRules(static_cast<std::uint16_t>(random() & LocalRules::All().bits()));
  p.current = p.lastPlayed = static_cast<Seat>(random() % DefaultSeats);
  return p;
}

// Two passes over the same deals through one small memo, so that turns are both read back and
// pushed out by others; every hand ends as it does without the memo, card for card.
TEST(PlannerMemo, PlayoutsReadingItPlayTheSameHands) {
  std::mt19937 random(20261221);
  std::vector<PlayoutPosition> deals;
  for (int i = 0; i < 40; ++i) deals.push_back(RandomDeal(random));
  PlannerMemo memo(256);
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < deals.size(); ++i) {
      PlayoutPosition plain = deals[i], remembered = deals[i];
      bool plainOk = false, rememberedOk = false;
      const Seat watched = static_cast<Seat>(i % DefaultSeats);
      const int points = PlayOutHand(plain, watched, plainOk);
      EXPECT_EQ(PlayOutHand(remembered, watched, rememberedOk, &memo), points) << "deal " << i;
      EXPECT_EQ(rememberedOk, plainOk) << "deal " << i;
      EXPECT_EQ(remembered.hands, plain.hands) << "deal " << i << ", pass " << pass;
      EXPECT_EQ(remembered.nextTitles, plain.nextTitles) << "deal " << i << ", pass " << pass;
      EXPECT_EQ(remembered.discarded, plain.discarded) << "deal " << i << ", pass " << pass;
    }
  }
}

// Questions that differ in one input each are told apart; a view that does not fit the packed
// question is worked out every time.
TEST(PlannerMemo, ReadsBackOnlyTheQuestionAsked) {
  HandRow hand{};
  const std::vector<CardCode> cards = {S(3), H(3), D(9), C(12), Joker};
  for (size_t i = 0; i < cards.size(); ++i) hand[i + 1] = cards[i];
  const int held = static_cast<int>(cards.size());
  const FieldState table = OnTable(PlayGroup, 1, S(5));
  PlannerRules rules;
  rules.rules = LocalRules::All();

  std::vector<PlannerQuestion> questions;
  questions.push_back(QuestionOf(hand, held, table, rules, 0));
  questions.push_back(QuestionOf(hand, held - 1, table, rules, 0));
  HandRow swapped = hand;
  std::swap(swapped[1], swapped[2]);
  questions.push_back(QuestionOf(swapped, held, table, rules, 0));
  for (auto change : std::vector<void (*)(FieldState&)>{
           [](FieldState& f) { f.FieldKind = PlayNone; }, [](FieldState& f) { f.FieldCount = 2; },
           [](FieldState& f) { f.FieldStrength = H(5); }, [](FieldState& f) { f.Revolution = true; },
           [](FieldState& f) { f.JackBack = true; }, [](FieldState& f) { f.LockedSuits = 1; }}) {
    FieldState changed = table;
    change(changed);
    questions.push_back(QuestionOf(hand, held, changed, rules, 0));
  }
  for (auto change : std::vector<void (*)(PlannerRules&)>{
           [](PlannerRules& r) { r.rules = {}; }, [](PlannerRules& r) { r.knowsRules = false; },
           [](PlannerRules& r) { r.jokerUnseen = true; }, [](PlannerRules& r) { r.tableSuits = 1; },
           [](PlannerRules& r) { r.tableJoker = true; }}) {
    PlannerRules changed = rules;
    change(changed);
    questions.push_back(QuestionOf(hand, held, table, changed, 0));
  }
  questions.push_back(QuestionOf(hand, held, table, rules, 2));

  PlannerMemo memo(1024);
  for (size_t i = 0; i < questions.size(); ++i) {
    ASSERT_TRUE(questions[i].kept) << "question " << i;
    PlayOrder answer;
    answer.Kind = PlayGroup;
    answer.Count = 1;
    answer.Slots[1] = static_cast<int>(i) + 1;
    memo.Answer(questions[i], [&] { return answer; });
  }
  for (size_t i = 0; i < questions.size(); ++i) {
    int worked = 0;
    const PlayOrder read = memo.Answer(questions[i], [&] { return ++worked, PlayOrder{}; });
    EXPECT_EQ(worked, 0) << "question " << i;
    EXPECT_EQ(read.Slots[1], static_cast<int>(i) + 1) << "question " << i;
  }

  HandRow odd = hand;
  odd[2] = 99;
  for (const PlannerQuestion& unfit :
       {QuestionOf(odd, held, table, rules, 0), QuestionOf(hand, MaxHandSlots + 1, table, rules, 0),
        QuestionOf(hand, held, table, rules, 8)}) {
    EXPECT_FALSE(unfit.kept);
    int worked = 0;
    for (int twice = 0; twice < 2; ++twice) memo.Answer(unfit, [&] { return ++worked, PlayOrder{}; });
    EXPECT_EQ(worked, 2);
  }
}

}  // namespace
}  // namespace ratoba
