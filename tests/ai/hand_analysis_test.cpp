#include "ai/hand_analysis.h"

#include <gtest/gtest.h>

#include <vector>

#include "fixtures.h"
#include "run_positions.h"

namespace ratoba {

void PrintTo(const RunShape& run, std::ostream* os) {
  *os << "start " << run.Start << " length " << run.Length << " gap " << run.Gap;
}

namespace {

using fixtures::Card;
using fixtures::HandOf;
using fixtures::Joker;

using fixtures::RunIn;

TEST(FindCard, FirstSlotOrNoSlot) {
  const HandRow hand = HandOf({Card(5), Joker, Card(7), Joker});
  EXPECT_FALSE(FindCard(hand, 0, Card(5)).Found);
  EXPECT_EQ(FindCard(hand, 0, Card(5)).Slot, NoSlot);
  EXPECT_EQ(FindCard(hand, 4, Joker).Slot, 2);
  EXPECT_TRUE(FindCard(hand, 4, Joker).Found);
  EXPECT_FALSE(FindCard(hand, 2, Card(7)).Found);  // beyond n
  // n larger than the array is held to its last slot instead of reading past it.
  EXPECT_FALSE(FindCard(hand, 99, Card(9)).Found);
}

TEST(RankSlots, OrdinaryCardsOfTheRankInSlotOrder) {
  const HandRow hand = HandOf({Card(1, 2), Joker, 0, Card(1, 0), Card(2), Card(1, 3)});
  const RankList aces = RankSlots(hand, 6, 1);
  EXPECT_EQ(aces.Count, 3);
  EXPECT_EQ(aces.Slots[1], 1);
  EXPECT_EQ(aces.Slots[2], 4);
  EXPECT_EQ(aces.Slots[3], 6);
  EXPECT_EQ(aces.Slots[4], NoSlot);
  const RankList sevens = RankSlots(hand, 6, 7);
  EXPECT_EQ(sevens.Count, 0);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(sevens.Slots[i], NoSlot);
}

TEST(CompactHand, MovesHeldCardsToTheFront) {
  HandRow hand = HandOf({0, 5, 0, 7, 9});
  EXPECT_EQ(CompactHand(hand, 4), 2);
  EXPECT_EQ(hand, HandOf({5, 7, 0, 0, 9}));  // slot 5 lies beyond n and stays
}

TEST(InvertOrder, PositionsOfEachRank) {
  const PositionTable normal = InvertOrder(NormalOrder);
  EXPECT_EQ(normal[3], 1);
  EXPECT_EQ(normal[1], 12);
  EXPECT_EQ(normal[2], 13);
  OrderTable partial = NormalOrder;
  partial[5] = 99;  // rank 7 absent
  EXPECT_EQ(InvertOrder(partial)[7], NoSlot);
}

TEST(SortHand, BothDirectionsJokerLastEmptySlotsStay) {
  HandRow up = HandOf({2, 16, 53, 3});
  SortHand(up, 4, 1);
  EXPECT_EQ(up, HandOf({3, 16, 2, 53}));
  HandRow down = HandOf({2, 16, 53, 3});
  SortHand(down, 4, 2);
  EXPECT_EQ(down, HandOf({2, 16, 3, 53}));
  HandRow gaps = HandOf({Card(5), 0, Card(3), Card(4, 1), Card(4, 0)});
  SortHand(gaps, 5, 1);
  EXPECT_EQ(gaps, HandOf({Card(3), 0, Card(4, 0), Card(4, 1), Card(5)}));
}

// Positions in the normal order: 3 is 1, the king 11, the ace 12, the two 13.
struct RunCase {
  const char* name;
  HandRow hand;
  int n;
  bool joker;
  RunShape expected;
};

class FindRunShapeCases : public testing::TestWithParam<RunCase> {};

TEST_P(FindRunShapeCases, NormalOrderMinimumThree) {
  const RunCase& c = GetParam();
  EXPECT_EQ(RunIn(c.hand, c.n, NormalOrder, c.joker), c.expected);
}

const HandRow kGappy = HandOf({Card(3), Card(4), Card(6), Card(7), Card(8), Joker});

INSTANTIATE_TEST_SUITE_P(
    Runs, FindRunShapeCases,
    testing::Values(
        // The starts at three and four are too short; the six stops at the gap.
        RunCase{"FirstRunWithoutJoker", kGappy, 6, false, {4, 3, 0}},
        RunCase{"JokerFillsTheFive", kGappy, 6, true, {1, 6, 3}},
        RunCase{"JokerBeyondNIsNotHeld", kGappy, 5, true, {4, 3, 0}},
        // Never starts with the joker: the start at the three stops, the four runs on.
        RunCase{"JokerNeverFirst", HandOf({Card(4), Card(5), Joker}), 3, true, {2, 3, 4}},
        // Reaching position 13 without a gap leaves the joker out.
        RunCase{"NoGapNoJoker", HandOf({Joker, Card(11), Card(12), Card(13), Card(1), Card(2)}), 6, true,
                {9, 5, 0}},
        RunCase{"KingAceTwo", HandOf({Card(2), Card(1), Card(13)}), 3, false, {11, 3, 0}},
        RunCase{"NoWrapTwoThreeFour", HandOf({Card(2), Card(3), Card(4)}), 3, false, {}},
        // Without the joker the first run is taken, not the longest.
        RunCase{"FirstNotLongest", HandOf({Card(3), Card(4), Card(5), Card(7), Card(8), Card(9), Card(10)}), 7,
                false, {1, 3, 0}},
        // With the joker: 3-4-J-6 and 9-10-J-Q are both four long; the weaker start stays.
        RunCase{"WeakestStartWinsTies",
                HandOf({Card(3), Card(4), Card(6), Card(9), Card(10), Card(12), Joker}), 7, true, {1, 4, 3}},
        RunCase{"LongerLaterRunReplaces",
                HandOf({Card(3), Card(4), Card(8), Card(9), Card(10), Card(11), Joker}), 7, true, {6, 5, 10}}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

TEST(FindRunShape, FollowsTheGivenOrder) {
  // Under the reversed order 5-4-3 is a run from the five, at position 11.
  const HandRow hand = HandOf({Card(3), Card(4), Card(5)});
  EXPECT_EQ(RunIn(hand, 3, ReversedOrder, false), (RunShape{11, 3, 0}));
}

}  // namespace
}  // namespace ratoba
