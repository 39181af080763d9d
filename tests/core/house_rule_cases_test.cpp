// Each house rule alone, switched off while every other rule is on, and beside the rules it meets:
// a rule that answers to another rule's key, or fires where its rank plays no part, shows here.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "hand_fixture.h"

namespace ratoba {
namespace {

using namespace fixtures;
using K = HandEventKind;
using R = LocalRule;

LocalRules Only(R rule) { return RulesOf({rule}); }
// Starts from the full set, so the other rules still act on the case's cards. Its hands must keep
// clear of ranks those rules answer to, or their events show up in the result.
LocalRules AllBut(R rule) {
  LocalRules rules = LocalRules::All();
  rules.set(rule, false);
  return rules;
}
const LocalRules NoRules{};

// A plain copy of a reported hand event that can be compared and printed. Comparison takes in all
// three members, so a case that leaves value out demands that the event reports 0.
struct Event {
  K kind;
  // Whom the event is about, which need not be the seat that took the turn. A skip names the seat
  // passed over, and a clear names the seat whose cards lay on the table: after a jack and three
  // passes it is seat 0, though seat 3 passed last.
  Seat seat;
  // Its meaning depends on the kind: a lock gives the mask of its suits (1 << 1 for hearts, 0b11
  // for spades and hearts), a direction 1 or -1, a revolution or a jack back 1 when it comes on,
  // the jack back 0 when it ends, a due discard the number of cards allowed, a foul the title
  // taken, and a going out the count of seats out so far.
  int value = 0;
  friend bool operator==(const Event&, const Event&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Event& e) {
    return out << "{kind " << static_cast<int>(e.kind) << ", seat " << e.seat << ", value " << e.value << "}";
  }
};

// Copies the first count entries in the order reported, and that order matters, because the cases
// compare whole lists.
std::vector<Event> EventsOf(const TurnEffects& fx) {
  std::vector<Event> events;
  for (int i = 0; i < fx.count; ++i) events.push_back({fx.events[i].kind, fx.events[i].seat, fx.events[i].value});
  return events;
}

using Turns = std::vector<std::vector<CardCode>>;  // each turn's cards in order; none: a pass
// The runner knows a pass by its empty list, so a turn that lists no cards cannot mean anything
// else.
const std::vector<CardCode> Pass{};

// The turns are played from seat 0's lead; every one but the last must be applied. The last is
// judged by what it reports and whose turn follows, or by its refusal.
struct RuleCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  LocalRules rules;
  // One row for each seat, in seat order. The rows also set the number of seats, so a seat without
  // cards needs an empty row, as in ASeatWithoutCardsIsNotCountedInTheSkips, where the skip falls
  // on seat 2 and seat 3 plays next.
  std::vector<std::vector<CardCode>> rows;
  // The turns name no seat: whoever is current plays, so after a skip or a reversal the next entry
  // belongs to a different row. With the nine rule on, S(9) from seat 0 makes the second entry
  // seat 3's. A card the current seat does not hold is left out of the order.
  Turns turns;
  // The full list, in order, for the last turn. Empty means that the turn must report nothing, not
  // that the case leaves it unchecked, unless refused is set.
  std::vector<Event> events;
  // The seat to play after the last turn; not looked at for a refused turn.
  Seat next = 0;
  bool refused = false;
  // Also lets a low card beat a high one: in SkipsFollowTheReversedDirection the five has to beat
  // the nine before its skip can be seen.
  bool revolution = false;  // the hand starts under a revolution
};
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

class HouseRuleCases : public testing::TestWithParam<RuleCase> {};

// Replays the case from its first turn, so a lock, a jack back or a reversal that the last turn
// meets comes from real plays and not from fields set by hand. Only the revolution is set
// directly.
TEST_P(HouseRuleCases, TheLastTurnReportsItsEffectsAndHandsTheTurnOn) {
  const RuleCase& c = GetParam();
  Hand h(c.rules, c.rows);
  h.state.field.Revolution = c.revolution;
  TurnEffects fx;
  for (std::size_t t = 0; t < c.turns.size(); ++t) {
    fx = c.turns[t].empty() ? h.Pass() : h.Play(c.turns[t]);
    // Stops at an earlier refusal, as the last turn would then be judged on another position than
    // the case describes. Adding 1 to t rather than subtracting it from the size keeps an empty
    // list from wrapping round.
    if (t + 1 < c.turns.size()) {
      ASSERT_TRUE(h.applied) << "turn " << t;
    }
  }
  // Comes before the split so that it holds for refused turns too: a refusal is an ordinary answer
  // and records no error number.
  EXPECT_TRUE(h.errors.numbers.empty());
  if (c.refused) {
    EXPECT_FALSE(h.applied);
    EXPECT_EQ(fx.error, IllegalTurn);
    // In a refused case events and next keep their empty values, so comparing them would mean
    // nothing.
    return;
  }
  ASSERT_TRUE(h.applied);
  EXPECT_EQ(EventsOf(fx), c.events);
  EXPECT_EQ(h.state.current, c.next);
}

// Rows for the other seats that only pass.
const std::vector<CardCode> Row1{H(6), H(7)}, Row2{D(6), D(7)}, Row3{C(6), C(7)};

// Four fives would skip four seats, but the fourth is the player's own, so seats 1, 2 and 3 are
// skipped, the table clears and seat 0 leads. They also flip the revolution with only the skip
// rule on, since four of a kind needs no house rule. The joker beside fives or tens adds nothing,
// so two tens and the joker still allow 2 discards. A five, eight, nine, ten or jack inside a run
// sets off no rule of its rank. A foul clears the table, so after seat 0 goes out on a two, seat 1
// leads.
INSTANTIATE_TEST_SUITE_P(
    EachRule, HouseRuleCases,
    testing::Values(
        // 8切り
        RuleCase{"EightCutClears", Only(R::EightCut), {{S(8), S(4)}, Row1, Row2, Row3}, {{S(8)}},
                 {{K::Cut, 0}, {K::Clear, 0}}, 0},
        RuleCase{"EightCutOff", AllBut(R::EightCut), {{S(8), S(4)}, Row1, Row2, Row3}, {{S(8)}}, {}, 1},
        RuleCase{"AnEightInARunCutsNothing", LocalRules::All(), {{S(6), S(7), S(8), S(4)}, Row1, Row2, Row3},
                 {{S(6), S(7), S(8)}}, {}, 1},
        RuleCase{"AnEightWithTheJokerCuts", Only(R::EightCut), {{S(8), Joker, S(4)}, Row1, Row2, Row3},
                 {{S(8), Joker}}, {{K::Cut, 0}, {K::Clear, 0}}, 0},
        RuleCase{"ACutEndsALock", RulesOf({R::EightCut, R::SuitLock}),
                 {{H(4), S(5)}, {H(6), S(9)}, {H(8), D(9)}, Row3}, {{H(4)}, {H(6)}, {H(8)}},
                 {{K::Cut, 2}, {K::Clear, 2}}, 2},
        // 縛り
        RuleCase{"TheSameSuitTwiceLocks", Only(R::SuitLock), {{H(4), S(12)}, {H(6), S(7)}, {S(13), D(9)}, Row3},
                 {{H(4)}, {H(6)}}, {{K::Lock, 1, 1 << 1}}, 2},
        RuleCase{"ALockRefusesAnotherSuit", Only(R::SuitLock), {{H(4), S(12)}, {H(6), S(7)}, {S(13), D(9)}, Row3},
                 {{H(4)}, {H(6)}, {S(13)}}, {}, 0, true},
        RuleCase{"SuitLockOffLeavesTheSuitsFree", AllBut(R::SuitLock),
                 {{H(4), S(12)}, {H(6), S(7)}, {S(13), D(9)}, Row3}, {{H(4)}, {H(6)}, {S(13)}}, {}, 3},
        RuleCase{"OtherSuitsDoNotLock", Only(R::SuitLock), {{H(4), S(12)}, {S(6), S(7)}, Row2, Row3},
                 {{H(4)}, {S(6)}}, {}, 2},
        RuleCase{"PairsLockByTheirSuits", Only(R::SuitLock),
                 {{S(4), H(4), D(12)}, {S(6), H(6), D(7)}, Row2, Row3}, {{S(4), H(4)}, {S(6), H(6)}},
                 {{K::Lock, 1, 0b11}}, 2},
        RuleCase{"TheJokerOnATableOfOneSuitLocksNothing", Only(R::SuitLock),
                 {{H(4), S(12)}, {Joker, S(7)}, Row2, Row3}, {{H(4)}, {Joker}}, {}, 2},
        RuleCase{"TheJokerStandsForALockedSuit", Only(R::SuitLock),
                 {{H(4), S(12)}, {H(6), S(7)}, {Joker, D(9)}, Row3}, {{H(4)}, {H(6)}, {Joker}}, {}, 3},
        RuleCase{"RunsOfOneSuitDoNotLock", Only(R::SuitLock),
                 {{H(3), H(4), H(5), S(12)}, {H(6), H(7), H(8), S(9)}, Row2, Row3},
                 {{H(3), H(4), H(5)}, {H(6), H(7), H(8)}}, {}, 2},
        // スペ3返し
        RuleCase{"TheSpadeThreeAnswersALoneJoker", Only(R::SpadeThree), {{Joker, S(4)}, {S(3), S(9)}, Row2, Row3},
                 {{Joker}, {S(3)}}, {{K::SpadeThree, 1}, {K::Clear, 1}}, 1},
        RuleCase{"SpadeThreeOff", AllBut(R::SpadeThree), {{Joker, S(4)}, {S(3), S(9)}, Row2, Row3},
                 {{Joker}, {S(3)}}, {}, 0, true},
        RuleCase{"AnotherThreeDoesNotAnswer", Only(R::SpadeThree), {{Joker, S(4)}, {H(3), S(9)}, Row2, Row3},
                 {{Joker}, {H(3)}}, {}, 0, true},
        RuleCase{"TheSpadeThreeAnswersUnderARevolution", Only(R::SpadeThree),
                 {{Joker, S(4)}, {S(3), S(9)}, Row2, Row3}, {{Joker}, {S(3)}}, {{K::SpadeThree, 1}, {K::Clear, 1}},
                 1, false, true},
        RuleCase{"TheSpadeThreeOnAPlainCardIsAPlainCard", Only(R::SpadeThree),
                 {{S(4), S(5)}, {S(3), S(9)}, Row2, Row3}, {{S(4)}, {S(3)}}, {}, 0, true},
        // 11バック
        RuleCase{"AJackBacksTheOrder", Only(R::JackBack), {{S(11), S(4)}, {S(10), H(12)}, Row2, Row3}, {{S(11)}},
                 {{K::JackBack, 0, 1}}, 1},
        RuleCase{"UnderTheJackBackALowerRankBeats", Only(R::JackBack), {{S(11), S(4)}, {S(10), H(12)}, Row2, Row3},
                 {{S(11)}, {S(10)}}, {}, 2},
        RuleCase{"UnderTheJackBackAHigherRankIsRefused", Only(R::JackBack),
                 {{S(11), S(4)}, {S(10), H(12)}, Row2, Row3}, {{S(11)}, {H(12)}}, {}, 0, true},
        RuleCase{"JackBackOff", AllBut(R::JackBack), {{S(11), S(4)}, {S(10), H(12)}, Row2, Row3},
                 {{S(11)}, {H(12)}}, {}, 2},
        RuleCase{"TheJackBackEndsWithTheClear", Only(R::JackBack), {{S(11), S(4)}, Row1, Row2, Row3},
                 {{S(11)}, Pass, Pass, Pass}, {{K::Clear, 0}, {K::JackBack, 0, 0}}, 0},
        RuleCase{"AJackInARunIsNoJackBack", Only(R::JackBack), {{S(9), S(10), S(11), S(4)}, Row1, Row2, Row3},
                 {{S(9), S(10), S(11)}}, {}, 1},
        // 5スキップ
        RuleCase{"AFiveSkipsTheNextSeat", Only(R::FiveSkip), {{S(5), S(4)}, Row1, Row2, Row3}, {{S(5)}},
                 {{K::Skip, 1}}, 2},
        RuleCase{"FiveSkipOff", AllBut(R::FiveSkip), {{S(5), S(4)}, Row1, Row2, Row3}, {{S(5)}}, {}, 1},
        RuleCase{"TheJokerBesideAFiveSkipsNoMore", Only(R::FiveSkip), {{S(5), Joker, S(4)}, Row1, Row2, Row3},
                 {{S(5), Joker}}, {{K::Skip, 1}}, 2},
        RuleCase{"AFiveInARunSkipsNobody", Only(R::FiveSkip), {{S(3), S(4), S(5), S(9)}, Row1, Row2, Row3},
                 {{S(3), S(4), S(5)}}, {}, 1},
        RuleCase{"TwoFivesSkipTwoSeats", Only(R::FiveSkip), {{S(5), H(5), S(4)}, Row1, Row2, Row3},
                 {{S(5), H(5)}}, {{K::Skip, 1}, {K::Skip, 2}}, 3},
        RuleCase{"FourFivesSkipTheOthersButNotThePlayer", Only(R::FiveSkip),
                 {{S(5), H(5), D(5), C(5), S(4)}, Row1, Row2, Row3}, {{S(5), H(5), D(5), C(5)}},
                 {{K::Revolution, 0, 1}, {K::Skip, 1}, {K::Skip, 2}, {K::Skip, 3}, {K::Clear, 0}}, 0},
        RuleCase{"ASeatWithoutCardsIsNotCountedInTheSkips", Only(R::FiveSkip), {{S(5), S(4)}, {}, Row2, Row3},
                 {{S(5)}}, {{K::Skip, 2}}, 3},
        RuleCase{"SkipsFollowTheReversedDirection", RulesOf({R::FiveSkip, R::NineReverse}),
                 {{S(9), S(4)}, Row1, Row2, {H(5), H(12)}}, {{S(9)}, {H(5)}}, {{K::Skip, 2}}, 1, false, true},
        // 9リバース
        RuleCase{"ANineReversesTheDirection", Only(R::NineReverse), {{S(9), S(4)}, Row1, Row2, Row3}, {{S(9)}},
                 {{K::Direction, 0, -1}}, 3},
        RuleCase{"NineReverseOff", AllBut(R::NineReverse), {{S(9), S(4)}, Row1, Row2, Row3}, {{S(9)}}, {}, 1},
        RuleCase{"ANineInARunKeepsTheDirection", Only(R::NineReverse), {{S(7), S(8), S(9), S(4)}, Row1, Row2, Row3},
                 {{S(7), S(8), S(9)}}, {}, 1},
        RuleCase{"ASecondNineTurnsItBack", Only(R::NineReverse), {{S(9), H(9), S(4)}, Row1, Row2, Row3},
                 {{S(9)}, Pass, Pass, Pass, {H(9)}}, {{K::Direction, 0, 1}}, 1},
        // 10捨て
        RuleCase{"ATenLetsThePlayerDiscardOne", Only(R::TenDiscard), {{S(10), S(4), S(5)}, Row1, Row2, Row3},
                 {{S(10)}}, {{K::DiscardDue, 0, 1}}, 0},
        RuleCase{"TwoTensLetHimDiscardTwo", Only(R::TenDiscard), {{S(10), H(10), S(4), S(5)}, Row1, Row2, Row3},
                 {{S(10), H(10)}}, {{K::DiscardDue, 0, 2}}, 0},
        RuleCase{"TheJokerBesideTheTensAddsNoDiscard", Only(R::TenDiscard),
                 {{S(10), H(10), Joker, S(4), S(5)}, Row1, Row2, Row3}, {{S(10), H(10), Joker}},
                 {{K::DiscardDue, 0, 2}}, 0},
        RuleCase{"TenDiscardOff", AllBut(R::TenDiscard), {{S(10), S(4), S(5)}, Row1, Row2, Row3}, {{S(10)}}, {},
                 1},
        RuleCase{"ATenInARunAllowsNoDiscard", Only(R::TenDiscard), {{S(8), S(9), S(10), S(4)}, Row1, Row2, Row3},
                 {{S(8), S(9), S(10)}}, {}, 1},
        RuleCase{"GoingOutOnATenLeavesNothingToDiscard", Only(R::TenDiscard), {{S(10)}, Row1, Row2, Row3},
                 {{S(10)}}, {{K::Out, 0, 1}}, 1},
        // 5枚革命
        RuleCase{"FourAndTheJokerFlipTheRevolution", Only(R::FiveRevolution),
                 {{S(7), H(7), D(7), C(7), Joker, S(4)}, Row1, Row2, Row3}, {{S(7), H(7), D(7), C(7), Joker}},
                 {{K::Revolution, 0, 1}}, 1},
        RuleCase{"FiveRevolutionOff", AllBut(R::FiveRevolution),
                 {{S(7), H(7), D(7), C(7), Joker, S(4)}, Row1, Row2, Row3}, {{S(7), H(7), D(7), C(7), Joker}}, {},
                 1},
        RuleCase{"FiveRevolutionLeavesTheFourOfAKind", Only(R::FiveRevolution),
                 {{S(7), H(7), D(7), C(7), S(4)}, Row1, Row2, Row3}, {{S(7), H(7), D(7), C(7)}},
                 {{K::Revolution, 0, 1}}, 1},
        RuleCase{"AFiveCardRunIsNoFiveRevolution", Only(R::FiveRevolution),
                 {{S(3), S(4), S(5), S(6), S(7), S(9)}, Row1, Row2, Row3}, {{S(3), S(4), S(5), S(6), S(7)}}, {}, 1},
        // 階段革命
        RuleCase{"AFiveCardRunFlipsTheRevolution", Only(R::SequenceRevolution),
                 {{S(3), S(4), S(5), S(6), S(7), S(9)}, Row1, Row2, Row3}, {{S(3), S(4), S(5), S(6), S(7)}},
                 {{K::Revolution, 0, 1}}, 1},
        RuleCase{"ALongerRunFlipsItToo", Only(R::SequenceRevolution),
                 {{S(3), S(4), S(5), S(6), S(7), S(8), S(9)}, Row1, Row2, Row3},
                 {{S(3), S(4), S(5), S(6), S(7), S(8)}}, {{K::Revolution, 0, 1}}, 1},
        RuleCase{"SequenceRevolutionOff", AllBut(R::SequenceRevolution),
                 {{S(3), S(4), S(5), S(6), S(7), S(9)}, Row1, Row2, Row3}, {{S(3), S(4), S(5), S(6), S(7)}}, {}, 1},
        RuleCase{"AFourCardRunFlipsNothing", Only(R::SequenceRevolution),
                 {{S(3), S(4), S(5), S(6), S(9)}, Row1, Row2, Row3}, {{S(3), S(4), S(5), S(6)}}, {}, 1},
        RuleCase{"AFiveCardGroupIsNoSequenceRevolution", Only(R::SequenceRevolution),
                 {{S(7), H(7), D(7), C(7), Joker, S(4)}, Row1, Row2, Row3}, {{S(7), H(7), D(7), C(7), Joker}}, {}, 1},
        // 反則上がり
        RuleCase{"GoingOutOnATwoIsAFoul", Only(R::ForbiddenFinish), {{S(2)}, Row1, Row2, Row3}, {{S(2)}},
                 {{K::Out, 0, 1}, {K::Foul, 0, TitleRatoba}, {K::Clear, 0}}, 1},
        RuleCase{"ForbiddenFinishOff", AllBut(R::ForbiddenFinish), {{S(2)}, Row1, Row2, Row3}, {{S(2)}},
                 {{K::Out, 0, 1}}, 1},
        RuleCase{"GoingOutOnAnAceIsNoFoul", Only(R::ForbiddenFinish), {{S(1)}, Row1, Row2, Row3}, {{S(1)}},
                 {{K::Out, 0, 1}}, 1},
        RuleCase{"GoingOutWithTheJokerInAPairIsAFoul", Only(R::ForbiddenFinish), {{S(6), Joker}, Row1, Row2, Row3},
                 {{S(6), Joker}}, {{K::Out, 0, 1}, {K::Foul, 0, TitleRatoba}, {K::Clear, 0}}, 1},
        RuleCase{"UnderARevolutionTheThreeIsForbidden", Only(R::ForbiddenFinish), {{S(3)}, Row1, Row2, Row3},
                 {{S(3)}}, {{K::Out, 0, 1}, {K::Foul, 0, TitleRatoba}, {K::Clear, 0}}, 1, false, true},
        RuleCase{"UnderARevolutionTheTwoIsNot", Only(R::ForbiddenFinish), {{S(2)}, Row1, Row2, Row3}, {{S(2)}},
                 {{K::Out, 0, 1}}, 1, false, true},
        RuleCase{"ARunUpToTheTwoIsAFoul", Only(R::ForbiddenFinish), {{S(13), S(1), S(2)}, Row1, Row2, Row3},
                 {{S(13), S(1), S(2)}}, {{K::Out, 0, 1}, {K::Foul, 0, TitleRatoba}, {K::Clear, 0}}, 1},
        // A foul on 8s or on the ♠3's answer is that cut or answer as well, reported after the foul.
        RuleCase{"AnEightIsForbiddenWithEightCut", RulesOf({R::ForbiddenFinish, R::EightCut}),
                 {{S(8)}, Row1, Row2, Row3}, {{S(8)}},
                 {{K::Out, 0, 1}, {K::Foul, 0, TitleRatoba}, {K::Cut, 0}, {K::Clear, 0}}, 1},
        RuleCase{"AnEightIsAllowedWithoutEightCut", Only(R::ForbiddenFinish), {{S(8)}, Row1, Row2, Row3}, {{S(8)}},
                 {{K::Out, 0, 1}}, 1},
        RuleCase{"AnEightInARunIsAllowedWithEightCut", RulesOf({R::ForbiddenFinish, R::EightCut}),
                 {{S(6), S(7), S(8)}, Row1, Row2, Row3}, {{S(6), S(7), S(8)}}, {{K::Out, 0, 1}}, 1},
        RuleCase{"TheSpadeThreeOnTheJokerIsForbidden", RulesOf({R::ForbiddenFinish, R::SpadeThree}),
                 {{Joker, S(4)}, {S(3)}, Row2, Row3}, {{Joker}, {S(3)}},
                 {{K::Out, 1, 1}, {K::Foul, 1, TitleRatoba}, {K::SpadeThree, 1}, {K::Clear, 1}}, 2},
        RuleCase{"AFoulUnderAJackBackEndsIt", RulesOf({R::ForbiddenFinish, R::JackBack}),
                 {{S(11), S(4)}, {H(3)}, Row2, Row3}, {{S(11)}, {H(3)}},
                 {{K::Out, 1, 1}, {K::Foul, 1, TitleRatoba}, {K::Clear, 1}, {K::JackBack, 1, 0}}, 2},
        RuleCase{"ASecondFoulTakesTheTitleAboveTheFirst", Only(R::ForbiddenFinish), {{S(2)}, {Joker}, Row2, Row3},
                 {{S(2)}, {Joker}}, {{K::Out, 1, 2}, {K::Foul, 1, TitleRatoba + 1}, {K::Clear, 1}}, 2}),
    [](const testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

// Discarding the last cards after tens goes out as any going out does: no foul, whatever the cards.
TEST(HouseRules, DiscardingTheLastCardIsNoFoul) {
  // The ten keeps the turn at seat 0 with one discard due, which leaves the two as the card to go.
  // Laid as a play under this rule set, a last two would be a foul.
  Hand h(RulesOf({R::TenDiscard, R::ForbiddenFinish}), {{S(10), S(2)}, Row1, Row2, Row3});
  h.Play({S(10)});
  const TurnEffects fx = h.Discard({S(2)});
  ASSERT_TRUE(h.applied);
  // The list holds neither a foul nor a clear. The first 1 is the number of cards discarded, the
  // second marks the first seat out.
  EXPECT_EQ(EventsOf(fx), (std::vector<Event>{{K::Discard, 0, 1}, {K::Out, 0, 1}}));
  EXPECT_EQ(h.state.nextTitles[0], TopTitle(DefaultSeats));
  EXPECT_EQ(h.state.current, 1);
}

// 天変地異 looks at slots 1..dealt of the lowest title's row as dealt.
struct UpheavalCase {
  const char* name;
  LocalRules rules;
  std::vector<CardCode> row;
  // May be smaller than the row: cards past this slot must not change the answer.
  int dealt;
  bool due;
};
void PrintTo(const UpheavalCase& c, std::ostream* out) { *out << c.name; }

class UpheavalCases : public testing::TestWithParam<UpheavalCase> {};

TEST_P(UpheavalCases, DueOnlyForARowOfThreeToTen) {
  const UpheavalCase& c = GetParam();
  // Zero-filled, so slot 0 and the slots past the row stay zero; the cards start at slot 1.
  HandRow row{};
  for (std::size_t i = 0; i < c.row.size(); ++i) row[i + 1] = c.row[i];
  EXPECT_EQ(UpheavalDue(c.rules, row, c.dealt), c.due);
}

// Thirteen cards from three to ten, with 3, 4, 5, 6 and 10 held twice. The cases build on it by
// changing or adding a single card.
const std::vector<CardCode> Low{S(3), H(4), D(5), C(6), S(7), H(8), D(9), C(10), S(10), H(3), D(4), C(5), S(6)};
// Replaces the last card and keeps thirteen, so the odd card sits in slot 13, the last one dealt.
// A scan that stopped a slot early would miss it.
std::vector<CardCode> LowWithLast(CardCode last) {
  std::vector<CardCode> row(Low.begin(), Low.end() - 1);
  row.push_back(last);
  return row;
}

// A single jack, two, ace or joker among the dealt cards spoils the row. An empty row has no card
// outside three to ten, yet it is not due either, so a check that only looks for a wrong card
// would get NoCards wrong.
INSTANTIATE_TEST_SUITE_P(
    Rows, UpheavalCases,
    testing::Values(UpheavalCase{"ThreeToTen", Only(R::Upheaval), Low, 13, true},
                    UpheavalCase{"UpheavalOff", AllBut(R::Upheaval), Low, 13, false},
                    UpheavalCase{"AJack", Only(R::Upheaval), LowWithLast(H(11)), 13, false},
                    UpheavalCase{"ATwo", Only(R::Upheaval), LowWithLast(H(2)), 13, false},
                    UpheavalCase{"AnAce", Only(R::Upheaval), LowWithLast(H(1)), 13, false},
                    UpheavalCase{"TheJoker", Only(R::Upheaval), LowWithLast(Joker), 13, false},
                    UpheavalCase{"TheJokerAsAFourteenthCard", Only(R::Upheaval),
                                 [] {
                                   // The joker lands in slot 14 and dealt is 14, so it counts and
                                   // spoils the row.
                                   std::vector<CardCode> row = Low;
                                   row.push_back(Joker);
                                   return row;
                                 }(),
                                 14, false},
                    UpheavalCase{"AKingBeyondTheDealtCards", Only(R::Upheaval),
                                 [] {
                                   // The king lands in the same slot 14, but dealt is 13, so it
                                   // does not count and the row stays due.
                                   std::vector<CardCode> row = Low;
                                   row.push_back(H(13));
                                   return row;
                                 }(),
                                 13, true},
                    UpheavalCase{"NoCards", Only(R::Upheaval), {}, 0, false}),
    [](const testing::TestParamInfo<UpheavalCase>& info) { return info.param.name; });

}  // namespace
}  // namespace ratoba
