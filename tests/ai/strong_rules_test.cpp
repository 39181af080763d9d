// The stronger players under house rules: their candidate plays tell suits apart where the rules
// make them matter, and their deals read what the rules reveal.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ai/candidate_plays.h"
#include "ai/deal_sampler.h"
#include "fixtures.h"

namespace ratoba {
namespace {

using namespace fixtures;

// Gives each legal play as its cards in play order, so suits can be compared where a rank alone
// would hide them. The result is a set, so neither the order of the list nor a repeated play shows
// in it.
std::set<std::vector<CardCode>> Candidates(const std::vector<CardCode>& cards, const FieldState& field,
                                           LocalRules rules) {
  const HandRow hand = [&] {
    HandRow row{};
    // Slots count from 1, so card i goes to slot i + 1 and slot 0 stays empty.
    for (std::size_t i = 0; i < cards.size(); ++i) row[i + 1] = cards[i];
    return row;
  }();
  RecordedErrors errors;
  const CandidateList list = LegalPlays(hand, static_cast<int>(cards.size()), field, {}, errors, rules);
  std::set<std::vector<CardCode>> plays;
  for (int i = 0; i < list.count; ++i) {
    std::vector<CardCode> play;
    for (int e = 1; e <= list.plays[i].Count; ++e) play.push_back(hand[list.plays[i].Slots[e]]);
    plays.insert(play);
  }
  return plays;
}

TEST(LegalPlays, TellsSuitsApartWhereTheRulesMakeThemMatter) {
  LocalRules lock, spade;
  lock.set(LocalRule::SuitLock, true);
  spade.set(LocalRule::SpadeThree, true);
  FieldState heart = OnTable(PlayGroup, 1, H(5));
  using Plays = std::set<std::vector<CardCode>>;
  EXPECT_EQ(Candidates({S(9), H(9), D(4)}, heart, {}), (Plays{{S(9)}}));            // suits alike: one play
  EXPECT_EQ(Candidates({S(9), H(9), D(4)}, heart, lock), (Plays{{S(9)}, {H(9)}}));  // the heart locks
  // Bit 1 stands for hearts, so the lock is now in force and the spade nine drops out.
  heart.LockedSuits = 1u << 1;
  EXPECT_EQ(Candidates({S(9), H(9), D(4)}, heart, lock), (Plays{{H(9)}}));
  // Only the spade three answers the joker under this rule; the heart three in the slot before it
  // must not stand in for its rank.
  EXPECT_EQ(Candidates({H(3), S(3), D(7)}, OnTable(PlayGroup, 1, Joker), spade), (Plays{{S(3)}}));
}

TEST(DealSampler, ReadsWhatTheRulesReveal) {
  HandLog turns;
  FieldState lockedHeart = OnTable(PlayGroup, 1, H(5));
  lockedHeart.LockedSuits = 1u << 1;
  turns.Record(0, lockedHeart, nullptr, 0);
  SeatKnowledge k;
  k.seat = 1;
  k.rules.set(LocalRule::SuitLock, true);
  k.turns = &turns;
  for (int r = 1; r <= 13; ++r) k.hand[++k.dealt] = S(r);
  k.discarded = CardBit(D(2)) | CardBit(D(3));
  k.log.played[k.log.playedCount++] = H(5);
  k.cardsLeft = {13, 13, 11, 12};
  k.titles = {0, 3, 2, 1};
  const DealSampler sampler(k);
  ASSERT_TRUE(sampler.Valid());
  LocalRandom random(5);
  constexpr int Deals = 400;
  int beatingHeld = 0;  // deals that give seat 0 a heart above the ♥5 it passed on
  for (int n = 0; n < Deals; ++n) {
    PlayoutPosition p;
    sampler.Deal(random, p);
    std::set<CardCode> all;
    for (Seat s = 0; s < DefaultSeats; ++s)
      for (int slot = 1; slot <= p.cardsLeft[s]; ++slot) all.insert(p.hands[s][slot]);
    ASSERT_EQ(all.size(), 49u);
    EXPECT_FALSE(all.count(D(2)) || all.count(D(3)));
    bool beating = false;
    for (int slot = 1; slot <= p.cardsLeft[0]; ++slot)
      beating = beating || (SuitOf(p.hands[0][slot]) == 1 && RankOf(p.hands[0][slot]) != 3 &&
                            RankOf(p.hands[0][slot]) != 4);
    beatingHeld += beating ? 1 : 0;
  }
  // Unbarred, 13 of the 49 cards hold one of the ten beating hearts in 97 % of the deals; the pass
  // keeps that to about one deal in four, and never to none: it is evidence, not proof.
  EXPECT_GT(beatingHeld, Deals / 8) << beatingHeld << " of " << Deals;
  EXPECT_LT(beatingHeld, Deals * 3 / 8) << beatingHeld << " of " << Deals;
}

}  // namespace
}  // namespace ratoba
