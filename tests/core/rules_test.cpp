/*
 * Feeds hands, raised slots and table states to CheckSelection and compares its verdict: legality,
 * the kind and slot order of a legal play, and the internal errors reported on the way. Slots
 * count from 1, as HandOf fills them, so a slot list reads straight against the card list of its
 * hand. A second table puts a single card against fields carrying a lock, a jack back or a
 * revolution, where CheckSelection and JudgePlay must agree on both legality and refusal reason.
 * Every test makes its own error recorder, so reports cannot leak from one case into the next.
 */
#include "core/rules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "fixtures.h"

namespace ratoba {
namespace {

using fixtures::Card;
using fixtures::HandOf;
using fixtures::Joker;
using fixtures::OnTable;
using fixtures::RecordedErrors;

// A default field with no play on it. A selection judged against it leads, so its own shape
// decides and there is no count, kind or strength to match.
const FieldState kEmpty{};

// The kind is 1 for cards of one rank, a single included, and 2 for a sequence, the same numbers
// OnTable takes for the field. The order lists slot numbers, not ranks, from the first card of the
// play to the last. The raised list need not be sorted: GroupWithJokerLast gives 4, 1, 2 and
// expects 1, 2, 4.
struct SelectionCase {
  const char* name;
  HandRow hand;
  std::vector<int> raised;
  FieldState field;
  int kind;                  // 0: not legal
  std::vector<int> order;    // play order when legal
  std::vector<int> reports;  // internal errors expected
};

class CheckSelectionCases : public testing::TestWithParam<SelectionCase> {};

TEST_P(CheckSelectionCases, VerdictOrderAndReports) {
  const SelectionCase& c = GetParam();
  RaisedSlots raised{};
  for (int s : c.raised) raised[s] = true;
  RecordedErrors errors;
  // The dealt count is 6 even for hands of three or four cards: HandOf leaves the rest of the row
  // 0 and no case raises those slots. The raised count comes from the same list as the flags, so
  // the two agree here; a mismatch has its own test below.
  const SelectionVerdict v =
      CheckSelection(c.hand, 6, raised, static_cast<int>(c.raised.size()), c.field, errors);
  // Compared ahead of the early return, so refused selections are held to their reports too: an
  // ordinary refusal must leave the list empty.
  EXPECT_EQ(errors.numbers, c.reports);
  ASSERT_EQ(v.Legal, c.kind != 0);
  if (!v.Legal) return;
  EXPECT_EQ(v.Order.Kind, c.kind);
  // A wrong count stops the case here, because the range below is cut by it. The play's slots
  // start at index 1, hence the begin() + 1.
  ASSERT_EQ(v.Order.Count, static_cast<int>(c.order.size()));
  EXPECT_EQ(std::vector<int>(v.Order.Slots.begin() + 1, v.Order.Slots.begin() + 1 + v.Order.Count), c.order);
}

// The ranks lie out of order across the slots, so a sequence has to be sorted: slots 1, 5 and 6
// hold 5, 3 and 4 and must come back as 5, 6, 1.
const HandRow kMixed = HandOf({Card(5), Card(7), Joker, Card(8), Card(3), Card(4)});
const HandRow kFives = HandOf({Card(5, 0), Card(5, 1), Card(5, 2), Card(5, 3), Card(4, 0), Card(4, 1)});
const HandRow kFours = HandOf({Card(4, 0), Card(4, 1), Card(4, 2), Joker, Card(6, 0), Card(6, 1)});
// Two is the strongest plain rank and the ace comes next, so slots 4, 2, 1 read king, ace, two.
// The joker in slot 3 then has its place above the two.
const HandRow kTops = HandOf({Card(2), Card(1), Joker, Card(13), Card(3, 1), Card(3, 2)});

// One joker closes a gap of one rank: 5, 7 and joker become slots 1, 3, 2, while 5, 8 and joker
// lack both 6 and 7. Sequences are compared by their starting card, so 5-6-7 beats a start of 4
// but loses to a start of 5. Under a revolution the start is the high end: 3, 4, 5 is laid as
// slots 3, 2, 1 and its 5 beats the 6. A sequence field of one or two cards, met by as many raised
// cards, is refused with report 211 or 212; three cards of the wrong kind are refused silently.
INSTANTIATE_TEST_SUITE_P(
    Selections, CheckSelectionCases,
    testing::Values(
        SelectionCase{"NothingRaised", kMixed, {}, kEmpty, 0, {}, {}},
        SelectionCase{"CountDiffersFromTable", kMixed, {1, 2, 3}, OnTable(1, 2, Card(3)), 0, {}, {}},
        SelectionCase{"JokerFillsTheSix", kMixed, {1, 2, 3}, kEmpty, 2, {1, 3, 2}, {}},
        SelectionCase{"GapOfTwoWithJoker", kMixed, {1, 3, 4}, kEmpty, 0, {}, {}},
        SelectionCase{"JokerAboveTheFour", kMixed, {3, 5, 6}, kEmpty, 2, {5, 6, 3}, {}},
        SelectionCase{"SortedIntoPositions", kMixed, {1, 5, 6}, kEmpty, 2, {5, 6, 1}, {}},
        SelectionCase{"TwoDifferentCards", kMixed, {1, 2}, kEmpty, 0, {}, {}},
        SelectionCase{"ThreeThreeFourInSlotOrder",
                      HandOf({Card(3, 1), Card(3, 2), Card(4)}),
                      {1, 2, 3},
                      kEmpty,
                      0,
                      {},
                      {}},
        SelectionCase{
            "FourThreeThreeRepeats", HandOf({Card(4), Card(3, 1), Card(3, 2)}), {1, 2, 3}, kEmpty, 0, {}, {}},
        SelectionCase{"RepeatNotRescuedByJoker",
                      HandOf({Card(4), Card(3, 1), Card(3, 2), Joker}),
                      {1, 2, 3, 4},
                      kEmpty,
                      0,
                      {},
                      {}},
        SelectionCase{"OnlyTheJokerBeatsASingleTwo", kTops, {3}, OnTable(1, 1, Card(2, 3)), 1, {3}, {}},
        SelectionCase{"AceLosesToATwo", kTops, {2}, OnTable(1, 1, Card(2, 3)), 0, {}, {}},
        SelectionCase{"NothingBeatsALoneJoker", kTops, {1}, OnTable(1, 1, Joker), 0, {}, {}},
        SelectionCase{"EqualSingleLoses", kTops, {2}, OnTable(1, 1, Card(1, 3)), 0, {}, {}},
        SelectionCase{"JokerPairBeatsLowerPair", kMixed, {2, 3}, OnTable(1, 2, Card(6)), 1, {2, 3}, {}},
        SelectionCase{"JokerPairEqualPairLoses", kMixed, {2, 3}, OnTable(1, 2, Card(7, 1)), 0, {}, {}},
        SelectionCase{"GroupWithJokerLast", kFours, {4, 1, 2}, OnTable(1, 3, Card(3)), 1, {1, 2, 4}, {}},
        SelectionCase{"GroupOnSequenceTable", kFours, {1, 2, 3}, OnTable(2, 3, Card(3)), 0, {}, {}},
        SelectionCase{"SequenceOnGroupTable", kMixed, {4, 5, 6}, OnTable(1, 3, Card(3)), 0, {}, {}},
        SelectionCase{"WeakerSequenceLoses", kMixed, {1, 5, 6}, OnTable(2, 3, Card(13)), 0, {}, {}},
        SelectionCase{"SequenceBeatsLowerStart",
                      HandOf({Card(6), Card(5), Card(7)}),
                      {1, 2, 3},
                      OnTable(2, 3, Card(4)),
                      2,
                      {2, 1, 3},
                      {}},
        SelectionCase{"SequenceEqualStartLoses",
                      HandOf({Card(6), Card(5), Card(7)}),
                      {1, 2, 3},
                      OnTable(2, 3, Card(5, 2)),
                      0,
                      {},
                      {}},
        // Under a revolution four fives are beaten by fours, with or without the joker, not by sixes.
        SelectionCase{"RevolutionFoursBeatFives",
                      kFours,
                      {1, 2, 3, 4},
                      OnTable(1, 4, Card(5), true),
                      1,
                      {1, 2, 3, 4},
                      {}},
        SelectionCase{"RevolutionSixesLose",
                      HandOf({Card(6, 0), Card(6, 1), Card(6, 2), Card(6, 3)}),
                      {1, 2, 3, 4},
                      OnTable(1, 4, Card(5), true),
                      0,
                      {},
                      {}},
        SelectionCase{"RevolutionSequenceReadsDown",
                      HandOf({Card(3), Card(4), Card(5)}),
                      {1, 2, 3},
                      OnTable(2, 3, Card(6), true),
                      2,
                      {3, 2, 1},
                      {}},
        SelectionCase{"JokerAboveTheTwo", kTops, {1, 2, 3, 4}, kEmpty, 2, {4, 2, 1, 3}, {}},
        SelectionCase{"FourOfAKind", kFives, {1, 2, 3, 4}, kEmpty, 1, {1, 2, 3, 4}, {}},
        SelectionCase{"SingleOnSequenceReports211", kMixed, {1}, OnTable(2, 1, Card(3)), 0, {}, {211}},
        SelectionCase{"JokerOnSequenceReports211", kMixed, {3}, OnTable(2, 1, Card(3)), 0, {}, {211}},
        SelectionCase{"JokerPairOnSequenceReports212", kMixed, {1, 3}, OnTable(2, 2, Card(3)), 0, {}, {212}}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

// A raised flag on an empty slot does not count as a card. Two flags are up but only the 5 in slot
// 1 is there, so a passed count of 2 or 3 is refused and 1 is accepted. The mismatch makes no
// internal error report.
TEST(CheckSelection, CountThatDoesNotMatchTheRaisedCardsIsNotLegal) {
  RaisedSlots raised{};
  raised[1] = raised[2] = true;  // slot 2 is empty
  RecordedErrors errors;
  const HandRow hand = HandOf({Card(5), 0, Card(9)});
  EXPECT_FALSE(CheckSelection(hand, 3, raised, 2, kEmpty, errors).Legal);
  EXPECT_FALSE(CheckSelection(hand, 3, raised, 3, kEmpty, errors).Legal);
  EXPECT_TRUE(CheckSelection(hand, 3, raised, 1, kEmpty, errors).Legal);
  EXPECT_TRUE(errors.numbers.empty());
}

// Slot 4 holds an 8 and is raised, but with three cards dealt it lies past the range looked at, so
// no raised card is found for the count of 1. Raising the dealt count to 4 makes the same call
// legal.
TEST(CheckSelection, OnlySlotsUpToDealtCount) {
  RaisedSlots raised{};
  raised[4] = true;
  RecordedErrors errors;
  const HandRow hand = HandOf({Card(5), Card(6), Card(7), Card(8)});
  EXPECT_FALSE(CheckSelection(hand, 3, raised, 1, kEmpty, errors).Legal);
  EXPECT_TRUE(CheckSelection(hand, 4, raised, 1, kEmpty, errors).Legal);
}


// Why the house rules alone refused the cards: the lock, or the jack back's order, and never a reason
// where the standard rules refuse them as well.
struct RefusalCase {
  const char* name;
  FieldState field;
  CardCode card;  // raised alone
  LocalRules rules;
  bool legal;
  RuleRefusal refusal;
};
// GoogleTest finds this overload through the namespace of RefusalCase and prints the case name for
// a failing parameter instead of a dump of its bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

// The field comes in by value, so the shared constants below stay unchanged while each case gets
// its own lock and jack back.
FieldState Ruled(FieldState field, bool jackBack, std::uint8_t lockedSuits) {
  field.JackBack = jackBack;
  field.LockedSuits = lockedSuits;
  return field;
}

class RefusalCases : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalCases, LegalOrRefusedForTheRulesReason) {
  const RefusalCase& c = GetParam();
  RaisedSlots raised{};
  raised[1] = true;
  RecordedErrors errors;
  const SelectionVerdict v = CheckSelection(HandOf({c.card}), 1, raised, 1, c.field, errors, c.rules);
  EXPECT_EQ(v.Legal, c.legal);
  EXPECT_EQ(v.Refusal, c.refusal);
  // The same play written by hand: one card, from slot 1. JudgePlay takes the slots already in
  // order and needs no raised flags.
  PlayOrder play;
  play.Count = 1;
  play.Slots[1] = 1;
  const SelectionVerdict judged = JudgePlay(HandOf({c.card}), play, c.field, errors, c.rules);
  EXPECT_EQ(judged.Legal, c.legal);
  EXPECT_EQ(judged.Refusal, c.refusal);
  EXPECT_TRUE(errors.numbers.empty());
}

const FieldState kHeartSix = OnTable(1, 1, Card(6, 1));
const FieldState kLoneJoker = OnTable(1, 1, Joker);
// The lock is a bit mask with one bit per suit number; hearts are suit 1, so the mask is 2.
constexpr std::uint8_t kHearts = 1 << 1;
const LocalRules kSpadeThree = [] {
  LocalRules rules;
  rules.set(LocalRule::SpadeThree, true);
  return rules;
}();

// A reason is given when the rule itself decides. Over the heart six with hearts locked, a spade
// nine wins by rank, so the lock refuses it; a spade four loses by rank already and gets None. A
// jack back turns the order round, and on top of a revolution turns it back, so there the four
// loses to the six and the jack back is named. When the four wins by rank under a jack back but
// has the wrong suit, the reason is the lock.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalCases,
    testing::Values(
        RefusalCase{"StrongerCardOfTheLockedSuit", Ruled(kHeartSix, false, kHearts), Card(9, 1), {}, true,
                    RuleRefusal::None},
        RefusalCase{"StrongerCardOfAnotherSuit", Ruled(kHeartSix, false, kHearts), Card(9, 0), {}, false,
                    RuleRefusal::Lock},
        RefusalCase{"WeakerCardOfAnotherSuitIsNoLockMatter", Ruled(kHeartSix, false, kHearts), Card(4, 0), {},
                    false, RuleRefusal::None},
        RefusalCase{"TheJokerUnderALock", Ruled(kHeartSix, false, kHearts), Joker, {}, true, RuleRefusal::None},
        RefusalCase{"UnderTheJackBackAWeakerRankBeats", Ruled(kHeartSix, true, 0), Card(4, 0), {}, true,
                    RuleRefusal::None},
        RefusalCase{"UnderTheJackBackAStrongerRankIsRefused", Ruled(kHeartSix, true, 0), Card(9, 0), {}, false,
                    RuleRefusal::JackBack},
        RefusalCase{"UnderTheJackBackAnEqualRankIsNoJackBackMatter", Ruled(kHeartSix, true, 0), Card(6, 0), {},
                    false, RuleRefusal::None},
        RefusalCase{"TheJackBackUnderARevolutionRefusesTheWeakerRank",
                    Ruled(OnTable(1, 1, Card(6, 1), true), true, 0), Card(4, 0), {}, false, RuleRefusal::JackBack},
        RefusalCase{"ALockedAnotherSuitUnderTheJackBackIsTheLocks", Ruled(kHeartSix, true, kHearts), Card(4, 0),
                    {}, false, RuleRefusal::Lock},
        RefusalCase{"TheSpadeThreeAnswersTheJokerUnderALock", Ruled(kLoneJoker, false, kHearts), Card(3, 0),
                    kSpadeThree, true, RuleRefusal::None},
        RefusalCase{"WithoutTheRuleTheSpadeThreeLosesToTheJoker", Ruled(kLoneJoker, false, 0), Card(3, 0), {},
                    false, RuleRefusal::None},
        RefusalCase{"TheSpadeThreeLeadsAsAPlainCard", kEmpty, Card(3, 0), kSpadeThree, true, RuleRefusal::None}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace
}  // namespace ratoba
