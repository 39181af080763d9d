// What the house rules reveal to the stronger players' deals: the cards discarded after tens are
// out of play, and a seat that passed on a locked single holds no card of its suits that beat it.
#include <gtest/gtest.h>

#include <set>

#include "ai/deal_sampler.h"
#include "fixtures.h"

namespace ratoba {
namespace {

using namespace fixtures;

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
  std::set<CardCode> heartsAtZero;
  for (int n = 0; n < 300; ++n) {
    PlayoutPosition p;
    sampler.Deal(random, p);
    std::set<CardCode> all;
    for (Seat s = 0; s < SeatCount; ++s)
      for (int slot = 1; slot <= p.cardsLeft[s]; ++slot) all.insert(p.hands[s][slot]);
    ASSERT_EQ(all.size(), 49u);
    EXPECT_FALSE(all.count(D(2)) || all.count(D(3)));
    for (int slot = 1; slot <= p.cardsLeft[0]; ++slot)
      if (SuitOf(p.hands[0][slot]) == 1) heartsAtZero.insert(p.hands[0][slot]);
  }
  EXPECT_EQ(heartsAtZero, (std::set<CardCode>{H(3), H(4)}));  // the weaker hearts it may still hold
}

}  // namespace
}  // namespace ratoba
