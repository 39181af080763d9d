#include <gtest/gtest.h>

#include <vector>

#include "ai/exchange_choice.h"
#include "ai/exchange_pick.h"
#include "fixtures.h"

namespace ratoba {
namespace {

using fixtures::Card;
using fixtures::HandOf;
using fixtures::Joker;
using fixtures::RecordedErrors;

std::vector<int> Slots(const SlotList& list) {
  return std::vector<int>(list.Slots.begin() + 1, list.Slots.begin() + 1 + list.Count);
}

struct GiveawayCase {
  const char* name;
  HandRow hand;
  int dealt;
  int want;
  std::vector<int> given;
  std::vector<int> reports;
};

class GiveawayCases : public testing::TestWithParam<GiveawayCase> {};

TEST_P(GiveawayCases, SlotsAndReports) {
  const GiveawayCase& c = GetParam();
  RecordedErrors errors;
  SearchRequest r;
  r.seat = 3;
  r.hand = &c.hand;
  r.dealt = c.dealt;
  r.errors = &errors;
  EXPECT_EQ(Slots(ChooseGiveaway(r, c.want)), c.given);
  EXPECT_EQ(errors.numbers, c.reports);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, GiveawayCases,
    testing::Values(
        GiveawayCase{"WeakestSingle", HandOf({Card(9), Card(3)}), 2, 1, {2}, {}},
        // (6 6)(4): the four, then the six listed second in the pair.
        GiveawayCase{"SingleThenPairFromItsEnd", HandOf({Card(4), Card(6, 0), Card(6, 1)}), 3, 2, {1, 3}, {}},
        // (8 8)(5 5): one five, from the last weak pair.
        GiveawayCase{"OnlyPairs", HandOf({Card(5, 0), Card(5, 1), Card(8, 0), Card(8, 1)}), 4, 1, {2}, {}},
        // (A)(9 8 7): the ace is strong, so the seven, the run's last card.
        GiveawayCase{"FromTheLastLongPlay", HandOf({Card(7), Card(8), Card(9), Card(1)}), 4, 1, {1}, {}},
        // Slot 3 lies beyond the dealt cards (received in this exchange) and is never given.
        GiveawayCase{"OnlyDealtSlots", HandOf({Card(10), Card(12), Card(3)}), 2, 1, {1}, {}},
        // (3 J) gives the joker first, then the three. The later (3)(J) ties: its weak three first,
        // then its joker, a strong single given only because nothing else is left.
        GiveawayCase{"StrongSingleLastWhenNothingElse", HandOf({Card(3), Joker}), 2, 2, {1, 2}, {}},
        // Strong pairs only, as a small hand of six seats may hold: the seat gives all the same.
        GiveawayCase{"OnlyStrongPairs",
                     HandOf({Card(1, 0), Card(1, 1), Card(2, 0), Card(2, 1), Card(13, 0), Card(13, 1), Card(12, 0),
                             Card(12, 1)}),
                     8, 2, {7, 5}, {}},
        // A hand of fewer cards than asked for: no plan supplies them.
        GiveawayCase{"FewerCardsThanWanted", HandOf({Card(2)}), 1, 2, {}, {392, 391}}),
    [](const testing::TestParamInfo<GiveawayCase>& info) { return info.param.name; });

TEST(ChooseGiveaway, IgnoresTheFieldAndShowsPlansWithItsSeat) {
  const HandRow hand = HandOf({Card(3), Card(4), Card(9), Card(9, 1), Card(13)});
  SearchRequest r;
  r.seat = 3;
  r.hand = &hand;
  r.dealt = 5;
  const std::vector<int> plain = Slots(ChooseGiveaway(r, 2));
  r.field.Revolution = true;
  r.field.FieldKind = PlaySequence;
  r.field.FieldCount = 3;
  r.field.FieldStrength = Card(5);
  EXPECT_EQ(Slots(ChooseGiveaway(r, 2)), plain);
  EXPECT_EQ(plain, (std::vector<int>{1, 2}));

  struct SeatHook final : ProofHook {
    bool ShowPlan(int seat, int, const Plan&, const HandRow&) override {
      seats.push_back(seat);
      return true;
    }
    std::vector<int> seats;
  } hook;
  r.proofOn = true;
  r.hook = &hook;
  ChooseGiveaway(r, 1);
  ASSERT_FALSE(hook.seats.empty());
  for (int seat : hook.seats) EXPECT_EQ(seat, 3);
}

struct PickCase {
  const char* name;
  HandRow hand;
  int dealt;
  int amount;
  std::vector<int> picked;
  std::vector<int> reports;
};

class PickCases : public testing::TestWithParam<PickCase> {};

TEST_P(PickCases, SlotsAndReports) {
  const PickCase& c = GetParam();
  RecordedErrors errors;
  EXPECT_EQ(Slots(PickExchangeCards(c.hand, c.dealt, c.amount, errors)), c.picked);
  EXPECT_EQ(errors.numbers, c.reports);
}

const HandRow kPickHand =
    HandOf({Card(3, 2), Card(1, 0), Joker, Card(2, 1), Card(3, 0), Card(1, 3), Card(13)});

INSTANTIATE_TEST_SUITE_P(
    Picks, PickCases,
    testing::Values(PickCase{"JokerThenTheTwo", kPickHand, 7, -2, {3, 4}, {}},
                    PickCase{"JokerAlone", kPickHand, 7, -1, {3}, {}},
                    PickCase{"TwoThenAceWithoutJoker", kPickHand, 2, -2, {2, 1}, {}},
                    PickCase{"AcesInSlotOrder", HandOf({Card(5), Card(1, 3), Card(1, 1)}), 3, -2, {2, 3}, {}},
                    PickCase{"WeakestThreesNeverTheJoker", kPickHand, 7, 2, {1, 5}, {}},
                    PickCase{"WeakestOne", kPickHand, 7, 1, {1}, {}},
                    PickCase{"ReceivedSlotsNotSearched", kPickHand, 2, 1, {1}, {}},
                    PickCase{"ShortHandReports101", HandOf({Joker}), 1, -2, {1}, {101}},
                    PickCase{"JokerNotProposed", HandOf({Joker}), 1, 1, {}, {101}}),
    [](const testing::TestParamInfo<PickCase>& info) { return info.param.name; });

}  // namespace
}  // namespace ratoba
