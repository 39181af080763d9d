// The hand state: a turn of each kind under the house rules, resolved in order, and what it reports.
#include "core/hand_state.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "hand_fixture.h"

namespace ratoba {
namespace {

using namespace fixtures;

using K = HandEventKind;
const LocalRules All = LocalRules::All();

TEST(HandState, FourEightsFlipTheRevolutionAndThenClear) {
  // The spare four keeps seat 0 in play, so it leads again after its own clear. The revolution
  // outlasts that clear.
  Hand h(All, {{S(8), H(8), D(8), C(8), S(4)}, {S(5)}, {H(5)}, {D(5)}});
  const TurnEffects fx = h.Play({S(8), H(8), D(8), C(8)});
  EXPECT_EQ(KindsOf(fx), (std::vector{K::Revolution, K::Cut, K::Clear}));
  EXPECT_TRUE(h.state.field.Revolution);
  EXPECT_EQ(h.state.field.FieldKind, PlayNone);
  EXPECT_EQ(h.state.current, 0);
}

TEST(HandState, APlayerOutOnAnEightDoesNotLeadTheNextSeatDoes) {
  Hand h(RulesOf({LocalRule::EightCut}), {{S(8)}, {S(5)}, {H(5)}, {D(5)}});
  const TurnEffects fx = h.Play({S(8)});
  EXPECT_EQ(KindsOf(fx), (std::vector{K::Out, K::Cut, K::Clear}));
  EXPECT_EQ(h.state.current, 1);
  EXPECT_EQ(h.state.nextTitles[0], TopTitle(DefaultSeats));
}

TEST(HandState, TheSameSuitsTwiceLockUntilTheTableClears) {
  Hand h(All, {{H(4), S(12)}, {H(6), S(7)}, {S(9), H(7), D(13)}, {D(4), H(13)}});
  EXPECT_EQ(KindsOf(h.Play({H(4)})), (std::vector<K>{}));  // a lead single never locks
  EXPECT_EQ(h.state.field.LockedSuits, 0);
  const TurnEffects fx = h.Play({H(6)});
  EXPECT_EQ(KindsOf(fx), (std::vector{K::Lock}));
  // The value is a set of suit bits, here bit 1 for the suit that the four and the six share.
  EXPECT_EQ(fx.events[0].value, 1 << 1);
  // Under the lock a stronger spade is refused, and the table's check says why.
  RaisedSlots raised{};
  // Slot 1 holds the nine, which beats the six by rank, so only the lock can refuse it.
  raised[1] = true;
  EXPECT_EQ(CheckSelection(h.state.hands[2], 3, raised, 1, h.state.field, h.errors, h.state.rules).Refusal,
            RuleRefusal::Lock);
  h.Play({S(9)});
  EXPECT_FALSE(h.applied);
  EXPECT_EQ(h.state.current, 2);
  h.Play({H(7)});
  ASSERT_TRUE(h.applied);
  h.Pass(), h.Pass(), h.Pass();
  EXPECT_EQ(h.state.field.LockedSuits, 0);  // the clear ends the lock
  EXPECT_EQ(h.state.current, 2);
}

TEST(HandState, TheSpadeThreeAnswersALoneJokerUnderALockOfHearts) {
  // The joker is accepted under the lock. The three is of another suit and the weakest rank, yet
  // it beats the lone joker, clears the table and gives seat 3 the lead.
  Hand h(All, {{H(4), S(12)}, {H(6), S(7)}, {Joker, D(13)}, {S(3), H(13)}});
  h.Play({H(4)});
  h.Play({H(6)});
  h.Play({Joker});  // a lone joker on a locked single
  ASSERT_TRUE(h.applied);
  const TurnEffects fx = h.Play({S(3)});
  ASSERT_TRUE(h.applied);
  EXPECT_EQ(KindsOf(fx), (std::vector{K::SpadeThree, K::Clear}));
  EXPECT_EQ(h.state.current, 3);
}

TEST(HandState, AJackUnderARevolutionGivesTheNormalOrderUntilTheClear) {
  Hand h(All, {{S(11), S(4)}, {S(13), H(6), D(6), C(6), S(6)}, {H(12), H(2)}, {D(12), D(2)}});
  // The order is reversed when exactly one of Revolution and JackBack is set. The jack makes it
  // both, so queen 10 beats jack 9; under the revolution alone it would be 4 against 5.
  h.state.field.Revolution = true;
  EXPECT_EQ(KindsOf(h.Play({S(11)})), (std::vector{K::JackBack}));
  EXPECT_FALSE(h.state.field.OrderReversed());
  h.Pass();  // seat 1 keeps its king
  h.Play({H(12)});
  ASSERT_TRUE(h.applied);  // a queen beats the jack in the normal order
  h.Pass(), h.Pass(), h.Pass();
  // The clear ends the jack's effect only, so the revolution reverses the order again.
  EXPECT_FALSE(h.state.field.JackBack);
  EXPECT_TRUE(h.state.field.OrderReversed());
}

TEST(HandState, AGroupOfFourUnderTheJackBackFlipsTheRevolutionUnderneath) {
  // Four jacks set both flags, which cancel out, so the kings win as 11 over 9. The kings then
  // take the revolution off and leave the jack's flag alone to reverse the order. The same four
  // suits twice also make a lock.
  Hand h(All, {{S(11), H(11), D(11), C(11), S(4)}, {S(13), H(13), D(13), C(13), S(6)}, {H(2)}, {D(2)}});
  EXPECT_EQ(KindsOf(h.Play({S(11), H(11), D(11), C(11)})), (std::vector{K::Revolution, K::JackBack}));
  EXPECT_FALSE(h.state.field.OrderReversed());
  EXPECT_EQ(KindsOf(h.Play({S(13), H(13), D(13), C(13)})), (std::vector{K::Revolution, K::Lock}));
  EXPECT_TRUE(!h.state.field.Revolution && h.state.field.JackBack);
  EXPECT_TRUE(h.state.field.OrderReversed());
}

TEST(HandState, UnderTheJackBackGoingOutOnAThreeIsAFoul) {
  // In the reversed order the three is the strongest rank, 13, so going out on it is a foul, as it
  // is on a two in the normal order. The closing JackBack event follows from the clear, which ends
  // the jack's effect.
  Hand h(All, {{S(11), S(4)}, {H(3)}, {H(5), H(6)}, {D(5), D(6)}});
  h.Play({S(11)});
  const TurnEffects fx = h.Play({H(3)});
  EXPECT_EQ(KindsOf(fx), (std::vector{K::Out, K::Foul, K::Clear, K::JackBack}));
  EXPECT_EQ(h.state.nextTitles[1], TitleRatoba);
  EXPECT_EQ(h.state.current, 2);  // a foul clears like a cut: the next seat holding cards leads
  EXPECT_FALSE(h.state.field.JackBack);
}

TEST(HandState, FivesSkipSeatsAndThreeOfThemBringTheLeadBack) {
  Hand h(All, {{S(5), H(5), D(5), S(4)}, {S(6)}, {H(6)}, {D(6)}});
  // The skips pass seats 1, 2 and 3 and end on the player. Nobody else is left to answer, so the
  // table clears.
  const TurnEffects fx = h.Play({S(5), H(5), D(5)});
  EXPECT_EQ(KindsOf(fx), (std::vector{K::Skip, K::Skip, K::Skip, K::Clear}));
  EXPECT_EQ(h.state.current, 0);
}

TEST(HandState, SkipsFollowAReversedDirection) {
  Hand h(All, {{S(9), S(4)}, {S(7), S(13)}, {H(7), H(13)}, {S(10), H(5), H(12)}});
  EXPECT_EQ(KindsOf(h.Play({S(9)})), (std::vector{K::Direction}));
  EXPECT_EQ(h.state.current, 3);
  h.Pass();
  EXPECT_EQ(h.state.current, 2);
  h.Pass(), h.Pass();  // back to seat 0, which leads
  // The clear leaves the direction reversed: from seat 0 the turn goes to 3 again, whose one five
  // skips seat 2 and lands on seat 1.
  h.Play({S(4)});
  EXPECT_EQ(h.state.current, 3);
  const TurnEffects fx = h.Play({H(5)});
  EXPECT_EQ(KindsOf(fx), (std::vector{K::Skip}));
  EXPECT_EQ(fx.events[0].seat, 2);
  EXPECT_EQ(h.state.current, 1);
}

TEST(HandState, SkipsFromASeatThatWentOutOnItsFives) {
  Hand h(All, {{S(5), H(5), D(5)}, {S(6), S(7)}, {H(6), H(7)}, {D(6), D(7)}});
  const TurnEffects fx = h.Play({S(5), H(5), D(5)});
  EXPECT_EQ(KindsOf(fx), (std::vector{K::Out, K::Skip, K::Skip, K::Skip, K::Clear}));
  EXPECT_EQ(h.state.current, 1);  // the walk came back to the player's seat: the next seat leads
}

TEST(HandState, TensLetThePlayerDiscardAndDiscardingTheLastCardsIsNoFoul) {
  Hand h(All, {{S(10), Joker, S(2)}, {S(6)}, {H(6)}, {D(6)}});
  const TurnEffects due = h.Play({S(10)});
  EXPECT_EQ(KindsOf(due), (std::vector{K::DiscardDue}));
  EXPECT_EQ(h.state.current, 0);
  // Seat 0 does not hold the six, so two slots are sent.
  h.Discard({Joker, S(2), S(6)});
  EXPECT_FALSE(h.applied);  // more than one ten allows
  const TurnEffects fx = h.Discard({Joker});
  EXPECT_EQ(KindsOf(fx), (std::vector{K::Discard}));
  EXPECT_EQ(h.state.current, 1);
  h.Pass(), h.Pass(), h.Pass();
  h.Play({S(2)});
  h.Pass(), h.Pass(), h.Pass();
  EXPECT_EQ(h.state.cardsLeft[0], 0);
}

TEST(HandState, TwoFoulsTakeTitlesZeroThenOneAndEachTitleIsGivenOnce) {
  Hand h(All, {{S(2)}, {Joker}, {H(4), H(6)}, {D(7), D(12)}});
  h.Play({S(2)});  // the strongest rank: a foul
  EXPECT_EQ(h.state.nextTitles[0], TitleRatoba);
  EXPECT_EQ(h.state.current, 1);
  h.Play({Joker});
  EXPECT_EQ(h.state.nextTitles[1], (TitleRatoba + 1));
  h.Play({H(4)});
  h.Play({D(7)});
  h.Pass();
  h.Play({D(12)});
  ASSERT_TRUE(h.state.ended);
  EXPECT_EQ(h.state.nextTitles[3], TopTitle(DefaultSeats));
  EXPECT_EQ(h.state.nextTitles[2], (TopTitle(DefaultSeats) - 1));
  std::vector<int> titles(h.state.nextTitles.begin(), h.state.nextTitles.begin() + DefaultSeats);
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles, (std::vector{0, 1, 2, 3}));
  const auto points = HandPoints(h.state);
  EXPECT_EQ(std::accumulate(points.begin(), points.end(), 0), 0);
  EXPECT_TRUE(h.errors.numbers.empty());
}

TEST(HandState, ASeatHoldingOnlyForbiddenCardsStillPlaysOne) {
  // Going out on the two or the joker is a foul, and the seat has no other card. The fallback must
  // offer a legal turn all the same, and here it lays one of the two.
  Hand h(All, {{S(2), Joker}, {S(6)}, {H(6)}, {D(6)}});
  EXPECT_TRUE(IsLegalTurn(h.state, FallbackTurn(h.state)));
  h.Apply(FallbackTurn(h.state));
  EXPECT_TRUE(h.applied);
  EXPECT_EQ(h.state.cardsLeft[0], 1);
}

TEST(HandState, ARunThatFlipsTheOrderRanksByItsLowestCardInTheNewOrder) {
  Hand h(All, {{S(9), S(10), S(11), S(12), S(13), S(4)}, {S(6)}, {H(6)}, {D(6)}});
  h.Play({S(9), S(10), S(11), S(12), S(13)});
  EXPECT_TRUE(h.state.field.Revolution);
  // Reversed, the king counts 3 and the nine 7, so the card that topped the run when it was laid
  // is now its lowest.
  EXPECT_EQ(h.state.field.FieldStrength, S(13));
}

TEST(HandState, GoingOutOnTheStrongestRankInARunIsAFoul) {
  // King, ace and two count 11, 12 and 13: the strongest rank fouls within a run as it does alone.
  Hand h(All, {{S(13), S(1), S(2)}, {S(6), S(7)}, {H(6), H(7)}, {D(6), D(7)}});
  EXPECT_EQ(KindsOf(h.Play({S(13), S(1), S(2)})), (std::vector{K::Out, K::Foul, K::Clear}));
}

// The effects of a play that goes out come in the order the table shows them: what the laid cards
// bring, then the going out (the fouls' cuts: house_rule_cases_test). The hand's last play ends it
// with nothing of the table after, and an ended hand refuses every turn.
TEST(HandState, APlayThatGoesOutReportsItsEffectsInTheTablesOrder) {
  {
    Hand h(All, {{S(4), H(4), D(4), C(4)}, {S(6)}, {H(6)}, {D(6)}});
    EXPECT_EQ(KindsOf(h.Play({S(4), H(4), D(4), C(4)})), (std::vector{K::Revolution, K::Out}));
  }
  {
    Hand h(All, {{S(11), S(4)}, {H(10)}, {H(6), H(9)}, {D(6), D(7)}});
    h.Play({S(11)});       // the jack back is on: a ten beats the jack
    h.state.finished = 2;  // the next seat out is the third: its play is the hand's last
    EXPECT_EQ(KindsOf(h.Play({H(10)})), (std::vector{K::Out, K::End}));
    EXPECT_TRUE(h.state.ended);
    const TurnEffects after = h.Pass();  // an ended hand refuses every turn, as an illegal one
    EXPECT_FALSE(h.applied);
    EXPECT_EQ(after.error, IllegalTurn);
  }
}

TEST(HandState, WithoutHouseRulesNoRankHasARuleOfItsOwn) {
  // With the rules on, each play would set something off: the eights a cut, the nines a lock and a
  // change of direction, the jacks a reversed order.
  Hand h({}, {{S(8), H(8), S(4)}, {S(9), H(9), S(6)}, {H(11), D(11), H(6)}, {D(13), C(13), D(6)}});
  EXPECT_EQ(KindsOf(h.Play({S(8), H(8)})), (std::vector<K>{}));
  EXPECT_EQ(h.state.current, 1);
  h.Play({S(9), H(9)});
  EXPECT_EQ(h.state.field.LockedSuits, 0);
  EXPECT_EQ(h.state.direction, 1);
  h.Play({H(11), D(11)});
  EXPECT_FALSE(h.state.field.JackBack);
}

TEST(HandState, AnIllegalTurnChangesNothing) {
  Hand h({}, {{S(4), S(6)}, {S(5)}, {H(5)}, {D(5)}});
  h.Play({S(6)});
  // A five counts 3 and the six 4, so the next play is too weak; the copy shows what a refusal
  // must leave alone.
  const HandState before = h.state;
  const TurnEffects fx = h.Play({S(5)});  // not stronger
  EXPECT_FALSE(h.applied);
  EXPECT_EQ(fx.error, IllegalTurn);
  EXPECT_EQ(h.state.cardsLeft, before.cardsLeft);
  EXPECT_EQ(h.state.current, before.current);
}

}  // namespace
}  // namespace ratoba
