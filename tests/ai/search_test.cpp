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
}

TEST(ChoosePlay, RevolutionReversesOrderAndWeights) {
  // Under a revolution K-Q-J is a weak run read from the king; 3, 4, 5 are strong singles.
  EXPECT_EQ(Choose(HandOf({Card(11), Card(12), Card(13)}), 3, OnTable(0, 0, 0, true)), (Move{2, {3, 2, 1}}));
  EXPECT_EQ(Choose(HandOf({Card(3), Card(4), Card(5)}), 3, OnTable(0, 0, 0, true)), (Move{1, {3}}));
  EXPECT_EQ(Choose(HandOf({Card(3), Card(4), Card(5)}), 3), (Move{2, {1, 2, 3}}));
  EXPECT_EQ(Choose(HandOf({Card(4), Card(6)}), 2, OnTable(1, 1, Card(5), true)), (Move{1, {1}}));
}

TEST(ChoosePlay, EmptySlotsAndSlotsBeyondDealtAreNotCards) {
  const HandRow hand = HandOf({0, Card(3), 0, Card(4), Card(5), Card(9)});
  EXPECT_EQ(Choose(hand, 5), (Move{2, {2, 4, 5}}));
  SearchState state;
  WorkHand work;
  BeginSearch(state, Request(hand, 5), SearchPlay, 0, work);
  EXPECT_EQ(state.HandValue, -5 - 3 - 2);
  EXPECT_EQ(work.Held, 3);
  EXPECT_EQ(Choose(hand, 0), (Move{0, {}}));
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

PlanStep Step(int kind, int count, CardCode representative) {
  PlanStep step;
  step.Kind = kind;
  step.Count = count;
  step.Representative = representative;
  for (int i = 1; i <= count; ++i) step.Slots[i] = 10 * count + i;
  return step;
}

struct TermCase {
  PlanStep step;
  int handValue;
  int term;
};

TEST(ScorePlan, TermOfEachKindAndSize) {
  const std::vector<TermCase> cases = {
      {Step(1, 1, Card(3)), 0, -2}, {Step(1, 1, Card(9)), 0, 0},  {Step(1, 1, Card(12)), 0, 1},
      {Step(1, 1, Joker), 0, 1},    {Step(1, 2, Card(2)), 0, -1}, {Step(1, 3, Card(3)), 0, 1},
      {Step(1, 4, Card(5)), -1, 5}, {Step(1, 4, Card(5)), 0, 2},  {Step(1, 5, Card(5)), -1, 2},
      {Step(2, 3, Card(3)), 0, 0},  {Step(2, 4, Card(3)), 0, 2},  {Step(2, 5, Card(3)), 0, 2},
      {Step(2, 6, Card(3)), 0, 3},  {Step(2, 13, Card(3)), 0, 3},
  };
  const HandRow empty{};
  for (const TermCase& c : cases) {
    SearchState state;
    WorkHand work;
    BeginSearch(state, Request(empty, 0), SearchPlay, 0, work);
    state.HandValue = c.handValue;
    state.Steps[1] = c.step;
    EXPECT_EQ(ScorePlan(state, 1), c.term) << "kind " << c.step.Kind << " count " << c.step.Count;
  }
}

TEST(ScorePlayPlan, LeadsTheFirstLargestStep) {
  const HandRow empty{};
  SearchState state;
  WorkHand work;
  BeginSearch(state, Request(empty, 0), SearchPlay, 0, work);
  state.Steps[1] = Step(1, 1, Card(7));
  state.Steps[2] = Step(1, 3, Card(8));
  state.Steps[3] = Step(2, 3, Card(9));
  state.Steps[4] = Step(1, 2, Card(10));
  ScorePlayPlan(state, 4);
  EXPECT_EQ(state.ResultKind, 1);
  EXPECT_EQ(state.ResultCount, 3);
  EXPECT_EQ(state.ResultSlots[1], 31);
  EXPECT_EQ(state.LeafLevel, 4);
  EXPECT_EQ(state.BestScore, 0 + 1 + 0 - 1);
}

TEST(BeatsTable, JokerOnTableBeatsAllAndLosesToNothing) {
  EXPECT_FALSE(BeatsTable(OnTable(1, 1, Joker), Joker));
  EXPECT_FALSE(BeatsTable(OnTable(1, 1, Joker), Card(2)));
  EXPECT_TRUE(BeatsTable(OnTable(1, 1, Card(2)), Joker));
  EXPECT_TRUE(BeatsTable(OnTable(1, 1, Card(1)), Card(2)));
  EXPECT_FALSE(BeatsTable(OnTable(1, 1, Card(2)), Card(2, 1)));
  EXPECT_TRUE(BeatsTable(OnTable(1, 1, Card(2), true), Card(3)));
}

TEST(Weights, FollowTheOrderInForce) {
  InitWeights();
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
