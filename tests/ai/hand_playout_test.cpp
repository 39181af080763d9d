// The hand playout's own rules, on positions a few cards from their end: the revolution and the
// decay of the titles.
#include "ai/hand_playout.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/rules.h"
#include "fixtures.h"

namespace ratoba {
namespace {

using namespace fixtures;

PlayoutPosition WithHands(const std::vector<std::vector<CardCode>>& rows) {
  PlayoutPosition p;
  for (Seat s = 0; s < DefaultSeats; ++s) {
    for (CardCode card : rows[s]) p.hands[s][++p.cardsLeft[s]] = card;
  }
  return p;
}

TEST(HandPlayout, OnlyAGroupOfExactlyFourTurnsTheOrder) {
  struct Case {
    const char* name;
    std::vector<int> slots;  // of the row below
    bool revolution;
  };
  const std::vector<Case> cases = {
      {"four of a kind", {1, 2, 3, 4}, true},
      {"three and the joker", {1, 2, 3, 5}, true},
      {"four of a kind and the joker", {1, 2, 3, 4, 5}, false},
      {"a triple", {1, 2, 3}, false},
      {"a sequence of four", {1, 6, 7, 8}, false},
  };
  for (const Case& c : cases) {
    for (const bool before : {false, true}) {
      PlayoutPosition p =
          WithHands({{S(7), H(7), D(7), C(7), Joker, S(8), S(9), S(10), S(3)}, {S(4)}, {H(4)}, {D(4)}});
      p.field.Revolution = before;
      RaisedSlots raised{};
      for (int s : c.slots) raised[s] = true;
      CountedErrors errors;
      const int count = static_cast<int>(c.slots.size());
      const SelectionVerdict play =
          CheckSelection(p.hands[0], p.cardsLeft[0], raised, count, p.field, errors);
      ASSERT_TRUE(play.Legal) << c.name;
      EXPECT_TRUE(ApplyTurn(p, play.Order, errors)) << c.name;
      EXPECT_EQ(errors.count, 0) << c.name;
      EXPECT_EQ(p.field.Revolution, c.revolution != before) << c.name << ", revolution before: " << before;
      EXPECT_EQ(p.current, 1) << c.name;
    }
  }
}

// Seat 0 held the top title; seat 1 goes out first with a two, seat 0 second with the joker, seat 2
// third. With the decay rule the fallen top title drops to the bottom and the others move up.
TEST(HandPlayout, TheDecayRuleDropsTheFallenTopTitle) {
  for (const bool decay : {false, true}) {
    PlayoutPosition p = WithHands({{Joker}, {S(2)}, {H(3)}, {D(4), D(5)}});
    p.titles = {3, 0, 1, 2};
    p.current = p.lastPlayed = 1;
    p.decayOn = decay;
    bool ok = false;
    PlayoutPosition whole = p;
    EXPECT_EQ(PlayOutHand(p, 0, ok), decay ? -20 : 10) << "decay " << decay;
    EXPECT_TRUE(ok);
    // Played to the end for a seat that is last to go out, every title is settled.
    PlayOutHand(whole, 3, ok);
    ASSERT_TRUE(whole.ended);
    const std::array<int, MaxSeats> expected = decay ? std::array{0, 3, 2, 1, 0, 0} : std::array{2, 3, 1, 0, 0, 0};
    EXPECT_EQ(whole.nextTitles, expected) << "decay " << decay;
    EXPECT_EQ(HandPoints(whole)[2], decay ? 10 : -10);
  }
}

}  // namespace
}  // namespace ratoba
