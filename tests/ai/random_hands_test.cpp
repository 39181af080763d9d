// Properties over many seeded random hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "ai/exchange_choice.h"
#include "ai/hand_analysis.h"
#include "ai/search.h"
#include "core/rules.h"
#include "fixtures.h"
#include "run_positions.h"

namespace ratoba {
namespace {

using fixtures::RecordedErrors;

struct Deal {
  HandRow hand{};
  int dealt = 0;
};

// n cards without repeats from the 53, the joker among them only when allowed.
Deal RandomHand(std::mt19937& random, int n, bool joker) {
  std::vector<CardCode> deck;
  for (CardCode c = 1; c <= (joker ? JokerCode : 52); ++c) deck.push_back(c);
  std::shuffle(deck.begin(), deck.end(), random);
  Deal d;
  d.dealt = n;
  for (int s = 1; s <= n; ++s) d.hand[s] = deck[s - 1];
  return d;
}

FieldState RandomField(std::mt19937& random) {
  FieldState field;
  field.Revolution = random() % 2 == 1;
  field.FieldKind = static_cast<int>(random() % 3);
  if (field.FieldKind == PlayGroup) field.FieldCount = 1 + static_cast<int>(random() % 4);
  if (field.FieldKind == PlaySequence) field.FieldCount = 3 + static_cast<int>(random() % 4);
  if (field.FieldKind != PlayNone) field.FieldStrength = 1 + static_cast<int>(random() % 53);
  if (field.FieldKind == PlaySequence && IsJoker(field.FieldStrength)) field.FieldStrength = 1;
  return field;
}

// Every play the search returns is one the human could lay with exactly those cards raised, in
// the same play order; on an empty table the seat always plays.
TEST(RandomHands, ChosenPlaysAreLegalAndTheTableIsNeverPassedWhenEmpty) {
  std::mt19937 random(7001);
  int plays = 0;
  for (int i = 0; i < 4000; ++i) {
    const Deal deal = RandomHand(random, 1 + static_cast<int>(random() % 14), i % 2 == 0);
    const FieldState field = RandomField(random);
    RecordedErrors errors;
    SearchRequest r;
    r.hand = &deal.hand;
    r.dealt = deal.dealt;
    r.field = field;
    r.errors = &errors;
    const PlayOrder play = ChoosePlay(r);
    if (field.FieldKind == PlayNone) {
      ASSERT_NE(play.Kind, PlayNone) << "hand " << i;
    }
    if (play.Kind == PlayNone) continue;
    ++plays;
    RaisedSlots raised{};
    for (int k = 1; k <= play.Count; ++k) raised[play.Slots[k]] = true;
    const SelectionVerdict v = CheckSelection(deal.hand, deal.dealt, raised, play.Count, field, errors);
    ASSERT_TRUE(v.Legal) << "hand " << i;
    EXPECT_EQ(v.Order.Kind, play.Kind) << "hand " << i;
    EXPECT_EQ(v.Order.Count, play.Count) << "hand " << i;
    EXPECT_EQ(v.Order.Slots, play.Slots) << "hand " << i;
    EXPECT_TRUE(errors.numbers.empty()) << "hand " << i;
  }
  EXPECT_GT(plays, 1500);  // the checks above ran on many plays, not a handful
}

// Dealt hands of 13 or 14 cards always yield the cards asked for, distinct and among the dealt.
TEST(RandomHands, GiveawayOfDealtHandsIsWholeAndUnreported) {
  std::mt19937 random(7002);
  for (int i = 0; i < 2000; ++i) {
    const Deal deal = RandomHand(random, 13 + i % 2, i % 3 != 0);
    RecordedErrors errors;
    SearchRequest r;
    r.hand = &deal.hand;
    r.dealt = deal.dealt;
    r.errors = &errors;
    const int want = 1 + i % 2;
    const SlotList given = ChooseGiveaway(r, want);
    ASSERT_EQ(given.Count, want) << "hand " << i;
    EXPECT_TRUE(errors.numbers.empty()) << "hand " << i;
    for (int k = 1; k <= want; ++k) {
      EXPECT_GE(given.Slots[k], 1);
      EXPECT_LE(given.Slots[k], deal.dealt);
    }
    if (want == 2) {
      EXPECT_NE(given.Slots[1], given.Slots[2]);
    }
  }
}

// The run finder read step by step: every start from the weakest, each extended one position
// at a time through RankSlots, the joker filling the first gap after the start.
RunShape StepwiseRun(const HandRow& hand, int n, const OrderTable& order, bool jokerAllowed) {
  RunShape best;
  const bool jokerHeld = jokerAllowed && FindCard(hand, n, JokerCode).Found;
  for (int j = 1; j <= 11; ++j) {
    RunShape run{j, 0, 0};
    bool free = jokerHeld;
    for (int m = j; m <= 13; ++m) {
      if (RankSlots(hand, n, order[m]).Count > 0) {
        ++run.Length;
      } else if (free && m != j) {
        ++run.Length;
        run.Gap = m;
        free = false;
      } else {
        break;
      }
    }
    if (run.Length < 3) continue;
    if (!jokerAllowed) return run;
    if (run.Length > best.Length) best = run;
  }
  return best;
}

TEST(RandomHands, FindRunShapeMatchesTheStepwiseScan) {
  std::mt19937 random(7003);
  for (int i = 0; i < 5000; ++i) {
    const Deal deal = RandomHand(random, 3 + static_cast<int>(random() % 12), true);
    const OrderTable& order = i % 2 == 0 ? NormalOrder : ReversedOrder;
    for (bool joker : {false, true}) {
      const RunShape fast = fixtures::RunIn(deal.hand, deal.dealt, order, joker);
      const RunShape stepwise = StepwiseRun(deal.hand, deal.dealt, order, joker);
      EXPECT_EQ(fast.Start, stepwise.Start) << "hand " << i << " joker " << joker;
      EXPECT_EQ(fast.Length, stepwise.Length) << "hand " << i << " joker " << joker;
      EXPECT_EQ(fast.Gap, stepwise.Gap) << "hand " << i << " joker " << joker;
    }
  }
}

}  // namespace
}  // namespace ratoba
