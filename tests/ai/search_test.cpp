#include "ai/search.h"

#include <gtest/gtest.h>

#include <vector>

#include "fixtures.h"

namespace ratoba {
namespace {

using fixtures::Card;
using fixtures::HandOf;
using fixtures::Joker;
using fixtures::OnTable;

SearchRequest Request(const HandRow& hand, int dealt, FieldState field = {}) {
  SearchRequest r;
  r.seat = 2;
  r.hand = &hand;
  r.dealt = dealt;
  r.field = field;
  return r;
}

// The play as (kind, slots in play order); kind 0 and no slots for a pass.
struct Move {
  int kind;
  std::vector<int> slots;
  bool operator==(const Move&) const = default;
};

Move Choose(const HandRow& hand, int dealt, FieldState field = {}) {
  const PlayOrder play = ChoosePlay(Request(hand, dealt, field));
  return {play.Kind, std::vector<int>(play.Slots.begin() + 1, play.Slots.begin() + 1 + play.Count)};
}

void PrintTo(const Move& m, std::ostream* os) {
  *os << "kind " << m.kind << " slots";
  for (int s : m.slots) *os << ' ' << s;
}

// Records every complete plan shown, as (step count, counts of each step), and can press Skip.
class RecordingHook final : public ProofHook {
 public:
  bool ShowPlan(int seat, int leafLevel, const Plan& plan, const HandRow& hand) override {
    seats.push_back(seat);
    std::vector<int> counts;
    for (int k = 1; k <= leafLevel; ++k) counts.push_back(plan[k].Count);
    plans.push_back(counts);
    firstFaces.push_back(hand[plan[1].Slots[1]]);
    return static_cast<int>(plans.size()) < skipAfter;
  }
  int skipAfter = 1000;
  std::vector<int> seats;
  std::vector<std::vector<int>> plans;
  std::vector<CardCode> firstFaces;
};

// 3, 4, 5 and two nines: the plans (3)(4)(5)(9 9) and (3 4 5)(9 9), the second the better.
const HandRow kWorked = HandOf({Card(3), Card(4), Card(5), Card(9, 1), Card(9, 0)});

TEST(ChoosePlay, WorkedHandLeadsAnswersAndPasses) {
  EXPECT_EQ(Choose(kWorked, 5), (Move{2, {1, 2, 3}}));
  EXPECT_EQ(Choose(kWorked, 5, OnTable(1, 1, Card(7, 2))), (Move{1, {4}}));
  EXPECT_EQ(Choose(kWorked, 5, OnTable(1, 2, Card(10, 2))), (Move{0, {}}));
}

TEST(ChoosePlay, HookSeesEveryCompletePlanInOrder) {
  RecordingHook hook;
  SearchRequest r = Request(kWorked, 5);
  r.proofOn = true;
  r.hook = &hook;
  SearchStats stats;
  ChoosePlay(r, &stats);
  EXPECT_EQ(hook.plans, (std::vector<std::vector<int>>{{1, 1, 1, 2}, {3, 2}}));
  EXPECT_EQ(hook.seats, (std::vector<int>{2, 2}));
  EXPECT_EQ(hook.firstFaces, (std::vector<CardCode>{Card(3), Card(3)}));
  EXPECT_EQ(stats.CompletePlans, 2);
}

TEST(ChoosePlay, SkipStopsShowingForThisSearchOnly) {
  RecordingHook hook;
  hook.skipAfter = 1;
  SearchRequest r = Request(kWorked, 5);
  r.proofOn = true;
  r.hook = &hook;
  ChoosePlay(r);
  EXPECT_EQ(hook.plans.size(), 1u);
  ChoosePlay(r);
  EXPECT_EQ(hook.plans.size(), 2u);  // the next search shows again
  r.proofOn = false;
  ChoosePlay(r);
  EXPECT_EQ(hook.plans.size(), 2u);
}

TEST(ChoosePlay, JokerCases) {
  // The joker alone is played; nothing answers a lone joker.
  EXPECT_EQ(Choose(HandOf({Joker}), 1), (Move{1, {1}}));
  EXPECT_EQ(Choose(HandOf({Card(2), Card(2, 1), Joker}), 3, OnTable(1, 1, Joker)), (Move{0, {}}));
  // Answering a single from a pair with the joker: the first nine only, the joker stays.
  EXPECT_EQ(Choose(HandOf({Card(9, 1), Card(9, 2), Joker}), 3, OnTable(1, 1, Card(7))), (Move{1, {1}}));
  // (3 J) and (3)(J) both score -1: the later plan is read, so the three is led alone.
  EXPECT_EQ(Choose(HandOf({Card(3), Joker}), 2), (Move{1, {1}}));
}

TEST(ChoosePlay, LargerStepAnswersWithItsFirstCards) {
  // A triple answers a pair with its two lowest-numbered slots.
  EXPECT_EQ(Choose(HandOf({Card(8, 3), Card(8, 1), Card(8, 2)}), 3, OnTable(1, 2, Card(5))),
            (Move{1, {1, 2}}));
  // A run of five answers a run of three from its weakest card.
  const HandRow run = HandOf({Card(10), Card(6), Card(7), Card(8), Card(9)});
  EXPECT_EQ(Choose(run, 5, OnTable(2, 3, Card(5))), (Move{2, {2, 3, 4}}));
  EXPECT_EQ(Choose(run, 5, OnTable(2, 3, Card(6, 1))), (Move{0, {}}));
  // A run takes the lower slot of a rank held twice: (3 4 5)(4) is led.
  EXPECT_EQ(Choose(HandOf({Card(5), Card(4, 2), Card(3), Card(4, 1)}), 4), (Move{2, {3, 2, 1}}));
}

TEST(ChoosePlay, RevolutionReversesOrderAndWeights) {
  // Under a revolution K-Q-J is a weak run read from the king; 3, 4, 5 are strong singles.
  EXPECT_EQ(Choose(HandOf({Card(11), Card(12), Card(13)}), 3, OnTable(0, 0, 0, true)), (Move{2, {3, 2, 1}}));
  EXPECT_EQ(Choose(HandOf({Card(3), Card(4), Card(5)}), 3, OnTable(0, 0, 0, true)), (Move{1, {3}}));
  EXPECT_EQ(Choose(HandOf({Card(3), Card(4), Card(5)}), 3), (Move{2, {1, 2, 3}}));
  EXPECT_EQ(Choose(HandOf({Card(4), Card(6)}), 2, OnTable(1, 1, Card(5), true)), (Move{1, {1}}));
}

TEST(ChoosePlay, EmptySlotsAndSlotsBeyondDealtAreNotCards) {
  // The two in slot 6 would add a plan step scoring +1 if it were read.
  const HandRow hand = HandOf({0, Card(3), 0, Card(4), Card(5), Card(2)});
  EXPECT_EQ(Choose(hand, 5), (Move{2, {2, 4, 5}}));
  SearchStats stats;
  ChoosePlay(Request(hand, 5), &stats);
  EXPECT_EQ(stats.CompletePlans, 2);  // (3)(4)(5) and (3 4 5)
  EXPECT_EQ(stats.BestScore, 0);
  EXPECT_EQ(Choose(hand, 0), (Move{0, {}}));
  ChoosePlay(Request(hand, 0), &stats);
  EXPECT_EQ(stats.CompletePlans, 0);
  EXPECT_EQ(stats.BestScore, NoPlanYet);
}

TEST(ChoosePlay, ShortHandsAreNeverCut) {
  // 3-4-5-6-7: (3)(4)(5)(6)(7), (3)(4)(5 6 7), (3)(4 5 6 7), (3 4 5 6 7).
  const HandRow hand = HandOf({Card(3), Card(4), Card(5), Card(6), Card(7)});
  SearchStats stats;
  ChoosePlay(Request(hand, 5), &stats);
  EXPECT_EQ(stats.CompletePlans, 4);
}

TEST(ChoosePlay, CutDropsDeepPlansScoringBelowTheBest) {
  // (3 3 3)(4)(5)(6)(8)(10)(Q)(A) scores -3, then (3 3 3)(4 5 6)(8)(10)(Q)(A) scores +3. The run
  // 3-4-5-6 first would go on (3 3)(8)(10)(Q): +2 after five steps, below the best, so it is cut at
  // the sixth level, although its end (A) would have tied at +3 and, being later, led the run.
  const HandRow hand = HandOf(
      {Card(3), Card(3, 1), Card(3, 2), Card(4), Card(5), Card(6), Card(8), Card(10), Card(12), Card(1)});
  RecordingHook hook;
  SearchRequest r = Request(hand, 10);
  r.proofOn = true;
  r.hook = &hook;
  const PlayOrder play = ChoosePlay(r);
  EXPECT_EQ(hook.plans, (std::vector<std::vector<int>>{{3, 1, 1, 1, 1, 1, 1, 1}, {3, 3, 1, 1, 1, 1}}));
  EXPECT_EQ(play.Kind, PlayGroup);
  EXPECT_EQ(play.Count, 3);
}

struct ScoreCase {
  const char* name;
  HandRow hand;
  int dealt;
  FieldState field;
  int best;  // the score of the best plan
};

// Hands whose best plan shows the term of one kind and size of step.
TEST(ChoosePlay, BestPlanScoresTheTermsOfItsSteps) {
  const FieldState revolution = OnTable(0, 0, 0, true);
  const std::vector<ScoreCase> cases = {
      {"WeakSingle", HandOf({Card(3)}), 1, {}, -2},
      {"MiddleSingle", HandOf({Card(9)}), 1, {}, 0},
      {"StrongSingle", HandOf({Card(12)}), 1, {}, 1},
      {"JokerSingle", HandOf({Joker}), 1, {}, 1},
      {"Pair", HandOf({Card(2), Card(2, 1)}), 2, {}, -1},
      {"Three", HandOf({Card(3), Card(3, 1), Card(3, 2)}), 3, {}, 1},
      {"FourInAWeakHand", HandOf({Card(5), Card(5, 1), Card(5, 2), Card(5, 3)}), 4, {}, 5},
      {"FourInAStrongHand", HandOf({Card(2), Card(2, 1), Card(2, 2), Card(2, 3)}), 4, {}, 2},
      // (3 4 5) beats (3)(4)(5) at -6.
      {"RunOfThree", HandOf({Card(3), Card(4), Card(5)}), 3, {}, 0},
      {"RunOfFour", HandOf({Card(3), Card(4), Card(5), Card(6)}), 4, {}, 2},
      {"RunOfSix", HandOf({Card(3), Card(4), Card(5), Card(6), Card(7), Card(8)}), 6, {}, 3},
      // The run of five at 2 beats (3)(4 5 6 7) at -2 + 2.
      {"RunOfFive", HandOf({Card(3), Card(4), Card(5), Card(6), Card(7)}), 5, {}, 2},
      {"RevolutionMakesTheThreeStrong", HandOf({Card(3)}), 1, revolution, 1},
      {"RevolutionMakesTheTwoWeak", HandOf({Card(2)}), 1, revolution, -2},
  };
  for (const ScoreCase& c : cases) {
    SearchStats stats;
    ChoosePlay(Request(c.hand, c.dealt, c.field), &stats);
    EXPECT_EQ(stats.BestScore, c.best) << c.name;
  }
}

TEST(ChoosePlay, LeadsTheFirstLargestStepOfTheBestPlan) {
  // (3 3 3)(9 10 J) and then (9 10 J)(3 3 3) both score +1; the later is kept and its first step led.
  EXPECT_EQ(Choose(HandOf({Card(3), Card(3, 1), Card(3, 2), Card(9), Card(10), Card(11)}), 6),
            (Move{2, {4, 5, 6}}));
}

struct AnswerCase {
  const char* name;
  HandRow hand;
  FieldState field;
  Move move;
};

// A single card against a single on the table: whether it beats the table.
TEST(ChoosePlay, AnswersOnlyWhatItBeats) {
  const std::vector<AnswerCase> cases = {
      {"NothingBeatsTheJoker", HandOf({Joker}), OnTable(1, 1, Joker), {0, {}}},
      {"NorATwo", HandOf({Card(2)}), OnTable(1, 1, Joker), {0, {}}},
      {"JokerBeatsATwo", HandOf({Joker}), OnTable(1, 1, Card(2)), {1, {1}}},
      {"TwoBeatsAnAce", HandOf({Card(2)}), OnTable(1, 1, Card(1)), {1, {1}}},
      {"EqualRankDoesNot", HandOf({Card(2, 1)}), OnTable(1, 1, Card(2)), {0, {}}},
      {"WeakerDoesNot", HandOf({Card(13)}), OnTable(1, 1, Card(1)), {0, {}}},
      {"RevolutionThreeBeatsTwo", HandOf({Card(3)}), OnTable(1, 1, Card(2), true), {1, {1}}},
      {"RevolutionTwoLosesToThree", HandOf({Card(2)}), OnTable(1, 1, Card(3), true), {0, {}}},
  };
  for (const AnswerCase& c : cases) EXPECT_EQ(Choose(c.hand, 1, c.field), c.move) << c.name;
}

TEST(Weights, FollowTheOrderInForce) {
  EXPECT_EQ(CardWeight(Card(3), false), -5);
  EXPECT_EQ(CardWeight(Card(2), false), 5);
  EXPECT_EQ(CardWeight(Card(1), false), 3);
  EXPECT_EQ(CardWeight(Card(12), false), 1);
  EXPECT_EQ(CardWeight(Card(11), false), 0);
  EXPECT_EQ(CardWeight(Card(2), true), -5);
  EXPECT_EQ(CardWeight(Card(3), true), 5);
  EXPECT_EQ(CardWeight(Joker, true), 7);
}

}  // namespace
}  // namespace ratoba
