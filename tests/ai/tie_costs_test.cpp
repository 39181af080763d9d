// The strong players' tie costs on small hands: what a play spends, the plays they do not make,
// and the cards a giveaway hands over or picks from.
#include "ai/tie_costs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "fixtures.h"

namespace ratoba {
namespace {

using namespace fixtures;

// The cards go into slots 1, 2, 3 and on in the order given, and slot 0 stays unused, so a case's
// slot numbers are positions in its hand list counted from one. Reordering a hand changes what its
// cases play.
SeatKnowledge Knowing(const std::vector<CardCode>& cards, FieldState field = {}) {
  SeatKnowledge k;
  for (CardCode c : cards) k.hand[++k.dealt] = c;
  k.field = field;
  return k;
}

// Fills Slots from index 1, as the hands do. Nothing is checked here, so a case must name slots
// that its hand holds.
PlayOrder PlayOf(int kind, const std::vector<int>& slots) {
  PlayOrder play;
  play.Kind = kind;
  for (int s : slots) play.Slots[++play.Count] = s;
  return play;
}

SlotList SlotsOf(const std::vector<int>& slots) {
  SlotList list;
  for (int s : slots) list.Add(s);
  return list;
}

struct CostCase {
  const char* name;
  std::vector<CardCode> hand;
  std::vector<int> slots;  // a group
  int cost;
};
void PrintTo(const CostCase& c, std::ostream* out) { *out << c.name; }

class PlayCosts : public testing::TestWithParam<CostCase> {};

TEST_P(PlayCosts, SpendTheJokerAndTheSetsOfFour) {
  const CostCase& c = GetParam();
  const SeatKnowledge k = Knowing(c.hand);
  EXPECT_EQ(PlayCost(k, HeldBy(k), PlayOf(PlayGroup, c.slots)), c.cost);
}

// Slots 1 to 4 hold the nines, 5 the four, 6 the joker, 7 the six, and 8 and 9 the pair of sevens.
const std::vector<CardCode> FourNines{S(9), H(9), D(9), C(9), S(4), Joker, H(6), H(7), D(7)};

// The costs add up: the joker spends 2 and a broken set of four spends 2 however many of its cards
// go, so a nine with the joker costs 4. Laying all four nines together spends only 1. A play that
// empties the hand costs nothing, so the lone joker and the four held alone give 0.
INSTANTIATE_TEST_SUITE_P(
    Plays, PlayCosts,
    testing::Values(CostCase{"AnOrdinaryCard", FourNines, {5}, 0},
                    CostCase{"APairOfARankHeldTwice", FourNines, {8, 9}, 0},
                    CostCase{"TheJoker", FourNines, {6}, 2},
                    CostCase{"OneOfAFour", FourNines, {1}, 2},
                    CostCase{"ThreeOfAFour", FourNines, {1, 2, 3}, 2},
                    CostCase{"TheWholeFour", FourNines, {1, 2, 3, 4}, 1},
                    CostCase{"OneOfAFourWithTheJoker", FourNines, {1, 6}, 4},
                    CostCase{"ThreeOfARankIsNoFour", {S(9), H(9), D(9), S(4)}, {1}, 0},
                    CostCase{"TheJokerThatGoesOut", {Joker}, {1}, 0},
                    CostCase{"TheFourThatGoesOut", {S(9), H(9), D(9), C(9)}, {1, 2, 3, 4}, 0}),
    [](const testing::TestParamInfo<CostCase>& info) { return info.param.name; });

TEST(PlayCost, CountsOnlyTheDealtSlots) {
  SeatKnowledge k = Knowing({S(9), H(9), D(9), S(4)});
  k.hand[5] = C(9);  // beyond the dealt cards: no set of four
  EXPECT_EQ(PlayCost(k, HeldBy(k), PlayOf(PlayGroup, {1})), 0);
  EXPECT_EQ(HeldBy(k).cards, 4);
}

struct WinceCase {
  const char* name;
  std::vector<CardCode> hand;
  FieldState field;
  std::vector<int> slots;  // a group
  bool winces;
};
void PrintTo(const WinceCase& c, std::ostream* out) { *out << c.name; }

class Winces : public testing::TestWithParam<WinceCase> {};

TEST_P(Winces, TheJokerAloneInAFullHandAndAFourBrokenForASmallTable) {
  const WinceCase& c = GetParam();
  const SeatKnowledge k = Knowing(c.hand, c.field);
  const HeldCards held = HeldBy(k);
  CountedErrors errors;
  // The check weighs a play against the plays legal on this table, so the list must come from the
  // same hand and field.
  const CandidateList legal = LegalPlays(k.hand, k.dealt, k.field, {}, errors);
  EXPECT_EQ(WinceCheck(k, held, legal).Winces(PlayOf(PlayGroup, c.slots)), c.winces);
}

const std::vector<CardCode> EightWithJoker{Joker, S(4), H(5), D(6), C(7), S(8), H(10), D(12)};
// The same hand without the queen: at seven cards the lone joker no longer winces.
const std::vector<CardCode> SevenWithJoker{Joker, S(4), H(5), D(6), C(7), S(8), H(10)};
const std::vector<CardCode> NinesAndASix{S(9), H(9), D(9), C(9), H(6), S(3)};

// On a five the six in slot 5 answers too, so breaking the nines winces; on a seven it cannot, and
// the nine may go. A table of three does not count, even where three sixes could answer it. A
// joker or another set of four is no weaker answer either. With the order reversed over a king,
// the six and the three are stronger than the nine, so nothing weaker is left to lay.
INSTANTIATE_TEST_SUITE_P(
    Plays, Winces,
    testing::Values(
        WinceCase{"TheJokerLedFromEightCards", EightWithJoker, {}, {1}, true},
        WinceCase{"TheJokerOnASingleFromEightCards", EightWithJoker, OnTable(PlayGroup, 1, S(13)), {1}, true},
        WinceCase{"TheJokerFromSevenCards", SevenWithJoker, {}, {1}, false},
        WinceCase{"TheJokerInAPair", EightWithJoker, {}, {2, 1}, false},
        WinceCase{"TheJokerOnATriple", {Joker, S(4), H(4), D(4), C(7), S(8), H(10), D(12)},
                  OnTable(PlayGroup, 3, S(3)), {2, 3, 1}, false},
        WinceCase{"AFourBrokenWhereAWeakerRankAnswers", NinesAndASix, OnTable(PlayGroup, 1, S(5)), {1}, true},
        WinceCase{"AFourBrokenWhereNoWeakerRankAnswers", NinesAndASix, OnTable(PlayGroup, 1, S(7)), {1}, false},
        WinceCase{"APairOfAFourWhereAWeakerPairAnswers", {S(9), H(9), D(9), C(9), H(6), S(6)},
                  OnTable(PlayGroup, 2, S(5)), {1, 2}, true},
        WinceCase{"AFourLedOnAnEmptyTable", NinesAndASix, {}, {1}, false},
        WinceCase{"AFourBrokenForATriple", {S(9), H(9), D(9), C(9), H(6), S(6), D(6)}, OnTable(PlayGroup, 3, S(5)),
                  {1, 2, 3}, false},
        WinceCase{"TheWeakerCardIsTheJokerOnly", {S(9), H(9), D(9), C(9), Joker, S(3)}, OnTable(PlayGroup, 1, S(5)),
                  {1}, false},
        WinceCase{"TheWeakerRankIsAnotherFour", {S(9), H(9), D(9), C(9), S(6), H(6), D(6), C(6)},
                  OnTable(PlayGroup, 1, S(5)), {1}, false},
        WinceCase{"UnderARevolutionTheOrderInForce", NinesAndASix, OnTable(PlayGroup, 1, S(13), true), {1}, false}),
    [](const testing::TestParamInfo<WinceCase>& info) { return info.param.name; });

TEST(Giveaway, TheJokerTheTwoAndTheAceAreTheStrongestAndCostTheirStrength) {
  // The sums show the scale: a three costs 1 and a king with a three 12, so the king is 11. One
  // strong card among the slots is enough for GivesStrongest, wherever it stands in the list.
  const SeatKnowledge k = Knowing({S(3), S(13), S(1), S(2), Joker, H(3)});
  EXPECT_FALSE(GivesStrongest(k, SlotsOf({1, 2})));
  EXPECT_TRUE(GivesStrongest(k, SlotsOf({1, 3})));
  EXPECT_TRUE(GivesStrongest(k, SlotsOf({4})));
  EXPECT_TRUE(GivesStrongest(k, SlotsOf({6, 5})));
  EXPECT_EQ(GiveawayCost(k, SlotsOf({1})), 1);
  EXPECT_EQ(GiveawayCost(k, SlotsOf({2, 6})), 12);
  EXPECT_EQ(GiveawayCost(k, SlotsOf({4, 5})), 27);
  EXPECT_LT(GiveawayCost(k, SlotsOf({2})), GiveawayCost(k, SlotsOf({3})));
}

TEST(Giveaway, ThePoolHoldsTheWeakestCardsBelowTheAceWeakestFirst) {
  SeatKnowledge k = Knowing({S(2), H(5), S(1), Joker, S(3), H(13), D(3), H(4)});
  std::array<int, MaxHandSlots + 1> slots{};
  const int n = WeakestCards(k, 9, slots);
  // Nine are asked for but five come back: the two, the ace and the joker in slots 1, 3 and 4 are
  // left out. The equal threes keep slot order, 5 before 7, and the result starts at index 0,
  // unlike the hand's own slots.
  EXPECT_EQ(std::vector<int>(slots.begin(), slots.begin() + n), (std::vector{5, 7, 8, 2, 6}));
  EXPECT_EQ(WeakestCards(k, 3, slots), 3);
  EXPECT_EQ(std::vector<int>(slots.begin(), slots.begin() + 3), (std::vector{5, 7, 8}));
  k.dealt = 6;  // the three of diamonds and the four beyond the dealt slots
  EXPECT_EQ(WeakestCards(k, 9, slots), 3);
  EXPECT_EQ(std::vector<int>(slots.begin(), slots.begin() + 3), (std::vector{5, 2, 6}));
}

}  // namespace
}  // namespace ratoba
