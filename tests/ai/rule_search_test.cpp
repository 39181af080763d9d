// The planner under house rules: only legal plays, and the choices a good player makes with them;
// the planner blind to the rules only obeys them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ai/exchange_choice.h"
#include "ai/search.h"
#include "fixtures.h"

namespace ratoba {
namespace {

using fixtures::C;
using fixtures::D;
using fixtures::H;
using fixtures::Joker;
using fixtures::OnTable;
using fixtures::S;
using enum LocalRule;

// Sets up small hands under chosen house rules and checks which cards the planner lays, how it
// scores a lead and what it gives away. Played, BestLeadScore and Given each pack their cards into
// a row from slot 1 and fill a SearchRequest; Played and Given then turn the chosen slots back
// into cards. The suit constants are bits of one mask, so a lock on two suits joins them with |.
constexpr std::uint8_t Spades = 1, Hearts = 2, Diamonds = 4;

struct Position {
  const char* what;
  std::vector<CardCode> hand;
  FieldState field;
  std::vector<LocalRule> rules;
  std::vector<CardCode> knowing;  // the planner playing for the rules lays these (none: a pass)
  std::vector<CardCode> blind;    // the planner blind to them
  std::uint8_t tableSuits = 0;
  bool jokerUnseen = false;
};

FieldState Locked(FieldState field, std::uint8_t suits) {
  field.LockedSuits = suits;
  return field;
}

FieldState Reversing(FieldState field) {
  field.JackBack = true;
  return field;
}

// The cards come back in play order and are compared as a list, so an expected {H(9), Joker} also
// requires the joker to come second. A pass has a Count of 0 and gives an empty list.
std::vector<CardCode> Played(const Position& p, bool knows) {
  HandRow row{};
  for (std::size_t i = 0; i < p.hand.size(); ++i) row[i + 1] = p.hand[i];
  SearchRequest r;
  r.hand = &row;
  r.dealt = static_cast<int>(p.hand.size());
  r.field = p.field;
  for (LocalRule rule : p.rules) r.rules.rules.set(rule, true);
  // The house rules above are set for both planners and only this flag differs, so the blind one
  // must still obey a lock or a reversed order.
  r.rules.knowsRules = knows;
  r.rules.tableSuits = p.tableSuits;
  r.rules.jokerUnseen = p.jokerUnseen;
  const PlayOrder play = ChoosePlay(r);
  std::vector<CardCode> cards;
  for (int e = 1; e <= play.Count; ++e) cards.push_back(row[play.Slots[e]]);
  return cards;
}

TEST(RuleSearch, LegalPlaysAndTheRulesPlayedFor) {
  // Where the two lists differ, the rule is being played for. With 8, 8, 4 and 13 the blind
  // planner leads the pair, its longest step, while the knowing one leads the 4 and keeps the
  // pair; with just an 8 and a 4 it leads the 8 and ends on the 4. With a 2 and a 5 against a 4 it
  // spends the 2, so that its last card is the 5. A jack back and a revolution cancel out, so the
  // 12 beats the 9 again.
  const std::vector<Position> positions = {
      {"a lock of hearts takes the heart",
       {S(9), H(9), D(4)},
       Locked(OnTable(1, 1, H(5)), Hearts),
       {SuitLock},
       {H(9)},
       {H(9)}},
      {"the joker stands in for a locked suit",
       {S(9), H(9), Joker},
       Locked(OnTable(1, 2, H(5)), Hearts | Diamonds),
       {SuitLock},
       {H(9), Joker},
       {H(9), Joker}},
      {"no card of the locked suit: a pass",
       {S(9), D(9), C(4)},
       Locked(OnTable(1, 1, H(5)), Hearts),
       {SuitLock},
       {},
       {}},
      {"a lone joker on a locked single",
       {Joker, S(4)},
       Locked(OnTable(1, 1, H(13)), Hearts),
       {SuitLock},
       {Joker},
       {Joker}},
      {"locking when the cards allow",
       {S(9), H(9), D(4)},
       OnTable(1, 1, H(5)),
       {SuitLock},
       {H(9)},
       {S(9)},
       Hearts},
      {"the ♠3 answers a lone joker", {S(3), H(7)}, OnTable(1, 1, Joker), {SpadeThree}, {S(3)}, {}},
      {"the ♠3 answers a lone joker under a lock",
       {S(3), H(7)},
       Locked(OnTable(1, 1, Joker), Hearts),
       {SpadeThree, SuitLock},
       {S(3)},
       {}},
      {"the jack back: a lower card beats the nine",
       {S(4), H(12)},
       Reversing(OnTable(1, 1, D(9))),
       {JackBack},
       {S(4)},
       {S(4)}},
      {"the jack back under a revolution: the normal order",
       {S(4), H(12)},
       Reversing(OnTable(1, 1, D(9), true)),
       {JackBack},
       {H(12)},
       {H(12)}},
      {"8s kept to cut while more steps follow",
       {S(8), H(8), D(4), C(13)},
       {},
       {EightCut},
       {D(4)},
       {S(8), H(8)}},
      {"the cut, then the last step", {S(8), D(4)}, {}, {EightCut}, {S(8)}, {D(4)}},
      {"8s kept to cut under a revolution",
       {S(8), H(8), D(4), C(13)},
       OnTable(0, 0, NoCard, true),
       {EightCut},
       {C(13)},
       {S(8), H(8)}},
      {"no last fair card played while a two stays",
       {S(2), H(5)},
       OnTable(1, 1, D(4)),
       {ForbiddenFinish},
       {S(2)},
       {H(5)}},
      {"the two led before the last fair card", {S(2), H(5)}, {}, {ForbiddenFinish}, {S(2)}, {H(5)}},
  };
  for (const Position& p : positions) {
    EXPECT_EQ(Played(p, true), p.knowing) << p.what;
    EXPECT_EQ(Played(p, false), p.blind) << p.what << " (blind)";
  }
}

TEST(RuleSearch, NoRuleIsTheStandardPlanner) {
  // Under EightCut these same four cards make the knowing planner lead the 4. With no rule set,
  // knowing must change nothing, and the pair of 8s is led.
  const Position p{"", {S(8), H(8), D(4), C(13)}, {}, {}, {}, {}};
  EXPECT_EQ(Played(p, true), (std::vector<CardCode>{S(8), H(8)}));
}

// The score of the best plan of a lead from the hand, for the planner playing for the rules.
int BestLeadScore(const std::vector<CardCode>& hand, const std::vector<LocalRule>& rules) {
  HandRow row{};
  for (std::size_t i = 0; i < hand.size(); ++i) row[i + 1] = hand[i];
  // The field keeps its default, an empty table, which is what makes this a lead.
  SearchRequest r;
  r.hand = &row;
  r.dealt = static_cast<int>(hand.size());
  for (LocalRule rule : rules) r.rules.rules.set(rule, true);
  SearchStats stats;
  ChoosePlay(r, &stats);
  return stats.BestScore;
}

TEST(RuleSearch, APlanThatCanEndOnlyOnAForbiddenCardLosesThree) {
  // The run 4 5 joker is a plan of one step (0) and every other plan scores -3; under 反則上がり
  // that one step holds the joker, as many steps as forbidden cards, and loses 3. Beside a fair
  // 9 it is no longer the last step the plan can end on.
  struct Case {
    std::vector<CardCode> hand;
    int standard, fouls;
  };
  // In the first hand the 4 alone costs 2 and the pair of 5 and joker costs 1, so the run brought
  // down to -3 only ties with that split. In the second the single 9 adds 0 and makes two steps
  // against one forbidden, so the run plan keeps its 0 under both settings.
  for (const Case& c : {Case{{H(4), H(5), Joker}, 0, -3}, Case{{H(4), H(5), Joker, S(9)}, 0, 0}}) {
    EXPECT_EQ(BestLeadScore(c.hand, {}), c.standard) << c.hand.size() << " cards";
    EXPECT_EQ(BestLeadScore(c.hand, {ForbiddenFinish}), c.fouls) << c.hand.size() << " cards";
  }
}

// The result lists the cards in the order the planner picked them, so the tests fix which card
// goes first as well as which cards go.
std::vector<CardCode> Given(const std::vector<CardCode>& hand, int want, LocalRules rules, bool jokerUnseen) {
  HandRow row{};
  for (std::size_t i = 0; i < hand.size(); ++i) row[i + 1] = hand[i];
  SearchRequest r;
  r.hand = &row;
  r.dealt = static_cast<int>(hand.size());
  r.rules.rules = rules;
  r.rules.jokerUnseen = jokerUnseen;
  const SlotList slots = ChooseGiveaway(r, want);
  std::vector<CardCode> cards;
  for (int e = 1; e <= slots.Count; ++e) cards.push_back(row[slots.Slots[e]]);
  return cards;
}

TEST(RuleSearch, GivesAwayTheCardsTheRulesMakeWorthKeepingLast) {
  // The 3, 8 and 9 are the low singles here and go from the weakest up, while 13, 1 and 2 are
  // strong and stay. A rule that gives the 8 a use makes the planner pass over it and take the 9
  // next.
  const std::vector<CardCode> hand = {S(8), H(9), D(13), C(1), S(2), H(3)};
  EXPECT_EQ(Given(hand, 2, {}, false), (std::vector<CardCode>{H(3), S(8)}));
  LocalRules eight;
  eight.set(EightCut, true);
  EXPECT_EQ(Given(hand, 2, eight, false), (std::vector<CardCode>{H(3), H(9)}));
  LocalRules three;
  three.set(SpadeThree, true);
  const std::vector<CardCode> spade = {S(3), H(9), D(13), C(1), S(2)};
  // The ♠3 is worth holding only while the joker it answers is still unseen: with the flag true
  // the 9 goes instead, and with it false the ♠3 is again the first to go.
  EXPECT_EQ(Given(spade, 1, three, true), (std::vector<CardCode>{H(9)}));
  EXPECT_EQ(Given(spade, 1, three, false), (std::vector<CardCode>{S(3)}));
}

}  // namespace
}  // namespace ratoba
