/*
 * Checks which cards ChooseDiscards gives up, using a table of small hands and one separate case
 * for a player who does not know the rule. Each case is laid out as a hand row, the chosen slots
 * are turned back into cards, and the result is compared in sorted order. A case therefore fixes
 * which cards go, not the order in which they are chosen.
 */
#include "ai/discard_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fixtures.h"

namespace ratoba {
namespace {

using fixtures::C;
using fixtures::D;
using fixtures::H;
using fixtures::HandOf;
using fixtures::Joker;
using fixtures::S;

// TenDiscard is on in every rule set built here, so With({}) means that rule alone and the list
// only adds to it.
PlannerRules With(std::initializer_list<LocalRule> list, bool jokerUnseen = false) {
  PlannerRules r;
  r.rules.set(LocalRule::TenDiscard, true);
  for (LocalRule rule : list) r.rules.set(rule, true);
  r.jokerUnseen = jokerUnseen;
  return r;
}

struct DiscardCase {
  const char* what;
  std::vector<CardCode> hand;
  // An upper limit, not a quota: several cases allow a discard and expect none.
  int most;
  PlannerRules rules;
  bool revolution;
  std::vector<CardCode> discarded;  // the cards, in any order
};

std::vector<CardCode> Discarded(const DiscardCase& c) {
  HandRow row{};
  // Hand slots count from 1, so card i goes to slot i + 1 and slot 0 stays empty. The returned
  // slot list is read from index 1 as well.
  for (std::size_t i = 0; i < c.hand.size(); ++i) row[i + 1] = c.hand[i];
  FieldState field;
  field.Revolution = c.revolution;
  const SlotList slots = ChooseDiscards(row, static_cast<int>(c.hand.size()), c.most, field, c.rules);
  std::vector<CardCode> cards;
  for (int e = 1; e <= slots.Count; ++e) cards.push_back(row[slots.Slots[e]]);
  std::sort(cards.begin(), cards.end());
  return cards;
}

TEST(ChooseDiscards, TakesTheCardsHardestToGetRidOf) {
  // Pairs show how the limit matters: with one discard allowed, 4-4-9-2-A gives up the nine, since
  // taking a four would split the pair. With 4-4-2-A-K nothing goes at a limit of one, but both
  // fours go at two. Under ForbiddenFinish, 4-2-2 keeps its four, while 4-9-2-2 can spare it
  // because the nine remains.
  const std::vector<DiscardCase> cases = {
      {"the weakest single first", {S(3), H(9), D(1), C(2)}, 1, With({}), false, {S(3)}},
      {"weak singles before the middle ones",
       {S(9), H(4), D(6), C(2), S(1)},
       2,
       With({}),
       false,
       {H(4), D(6)}},
      {"a middle single before a weak pair", {S(4), H(4), D(9), C(2), S(1)}, 1, With({}), false, {D(9)}},
      {"a weak pair whole, never half of it", {S(4), H(4), C(2), S(1), H(13)}, 1, With({}), false, {}},
      {"a weak pair whole with room for it",
       {S(4), H(4), C(2), S(1), H(13)},
       2,
       With({}),
       false,
       {S(4), H(4)}},
      {"no card that wins tricks", {S(2), H(1), Joker, D(13)}, 2, With({}), false, {}},
      {"the order in force: under a revolution the two is weak",
       {S(2), H(3), D(9), C(1)},
       1,
       With({}),
       true,
       {S(2)}},
      {"a hand no larger than the discards goes out whole", {S(2), Joker}, 2, With({}), false, {S(2), Joker}},
      {"none when none is allowed", {S(3), H(4), D(2)}, 0, With({}), false, {}},
      {"an 8 kept under 8切り", {S(8), H(4), C(2)}, 1, With({LocalRule::EightCut}), false, {H(4)}},
      {"the ♠3 kept while the joker is out",
       {S(3), H(4), C(2)},
       1,
       With({LocalRule::SpadeThree}, true),
       false,
       {H(4)}},
      {"the ♠3 goes when the joker is seen",
       {S(3), H(4), C(2)},
       1,
       With({LocalRule::SpadeThree}),
       false,
       {S(3)}},
      {"the last fair finish stays under 反則上がり",
       {S(4), C(2), D(2)},
       1,
       With({LocalRule::ForbiddenFinish}),
       false,
       {}},
      {"a fair finish still left",
       {S(4), H(9), C(2), D(2)},
       1,
       With({LocalRule::ForbiddenFinish}),
       false,
       {S(4)}},
  };
  for (const DiscardCase& c : cases) {
    std::vector<CardCode> want = c.discarded;
    std::sort(want.begin(), want.end());
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the case's text
    // tells which one failed.
    EXPECT_EQ(Discarded(c), want) << c.what;
  }
}

TEST(ChooseDiscards, APlayerBlindToTheRuleDiscardsNothing) {
  // The rule itself stays on, so the empty result comes from knowsRules alone. A player who knows
  // it would discard both cards, as a hand no larger than the limit goes out whole.
  PlannerRules blind = With({});
  blind.knowsRules = false;
  EXPECT_TRUE(Discarded({"", {S(3), H(4)}, 2, blind, false, {}}).empty());
}

}  // namespace
}  // namespace ratoba
