/*
 * Fixes the arithmetic of the card codes: a code is suit * 13 + rank, 53 is the joker, and
 * strength runs from the three up to the two or the other way round. Decks are then built from
 * exclusion masks with seeded or scripted random numbers and drawn until empty. The last test
 * guards the range of the random source, on which the card formula depends.
 */
#include "core/cards.h"

#include <gtest/gtest.h>

#include <set>

namespace ratoba {
namespace {

TEST(CardCode, SuitRankArithmetic) {
  EXPECT_EQ(SuitOf(53), 4);
  EXPECT_EQ(RankOf(53), 1);
  EXPECT_EQ(SuitOf(13), 0);
  EXPECT_EQ(RankOf(13), 13);
  EXPECT_EQ(SuitOf(14), 1);
  EXPECT_EQ(RankOf(14), 1);
  EXPECT_EQ(SuitOf(52), 3);
  EXPECT_EQ(RankOf(52), 13);
  // Suit 4 has a single card, so the rank makes no difference.
  for (int r = 1; r <= 13; ++r) EXPECT_EQ(CardOf(4, r), 53);
  for (CardCode c = 1; c <= 52; ++c) EXPECT_EQ(CardOf(SuitOf(c), RankOf(c)), c);
}

TEST(StrengthOrder, BothOrders) {
  EXPECT_EQ(StrengthOf(3, false), 1);
  EXPECT_EQ(StrengthOf(1, false), 12);
  EXPECT_EQ(StrengthOf(2, false), 13);
  EXPECT_EQ(StrengthOf(2, true), 1);
  EXPECT_EQ(StrengthOf(3, true), 13);
  EXPECT_EQ(StrengthOf(1, true), 2);
  EXPECT_EQ(StrengthOf(0, false), 14);
  EXPECT_EQ(StrengthOf(14, true), 14);
  // The two orders mirror each other: a king is 11 in one and 3 in the other.
  for (int r = 1; r <= 13; ++r) EXPECT_EQ(StrengthOf(r, false) + StrengthOf(r, true), 14);
}

// Replays a fixed list of values, then repeats the last one.
class ScriptedSource : public UniformSource {
 public:
  explicit ScriptedSource(std::vector<float> values) : values_(std::move(values)) {}
  // The list must not be empty, or size() - 1 would wrap.
  float NextUniform() override { return values_[std::min(next_++, values_.size() - 1)]; }

 private:
  std::vector<float> values_;
  size_t next_ = 0;
};

struct MaskCase {
  std::uint32_t mask;
  int count;
  bool joker;
};

class DeckMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(DeckMask, HoldsEachAvailableCardOnce) {
  const MaskCase c = GetParam();
  MersenneSource random(7);
  Deck deck;
  ASSERT_EQ(BuildDeck(deck, c.mask, random), c.count);
  EXPECT_EQ(deck.DeckCount, c.count);
  // Cards counts from 1, and a repeated card would shrink the set.
  std::set<CardCode> seen(deck.Cards.begin() + 1, deck.Cards.begin() + 1 + c.count);
  EXPECT_EQ(static_cast<int>(seen.size()), c.count);
  EXPECT_EQ(seen.count(JokerCode) == 1, c.joker);
  for (CardCode card : seen) {
    EXPECT_GE(card, 1);
    EXPECT_LE(card, 53);
    if (card == JokerCode) continue;
    EXPECT_FALSE(c.mask & (1u << RankOf(card))) << card;
    EXPECT_FALSE(c.mask & (1u << (14 + SuitOf(card)))) << card;
  }
}

// Bit 0 leaves out the joker, bits 1 to 13 a rank, bits 14 to 17 a suit. Mask 2 + 16384 drops the
// 13 spades and the three other aces: 53 - 13 - 3 = 37.
INSTANTIATE_TEST_SUITE_P(Masks, DeckMask,
                         ::testing::Values(MaskCase{0, 53, true}, MaskCase{1, 52, false},
                                           MaskCase{3, 48, false}, MaskCase{16384, 40, true},
                                           MaskCase{2 + 16384, 37, true},
                                           MaskCase{1 | (0xFu << 14), 0, false}));

TEST(Deck, DrawsFromTheTopUntilEmpty) {
  MersenneSource random(1);
  Deck deck;
  BuildDeck(deck, 1, random);
  const CardCode top = deck.Cards[52];
  EXPECT_EQ(DrawCard(deck), top);
  EXPECT_EQ(deck.DeckCount, 51);
  while (deck.DeckCount > 0) DrawCard(deck);
  EXPECT_EQ(DrawCard(deck), NoCard);
  EXPECT_EQ(deck.DeckCount, 0);
}

// The second 0 gives card 1 again, 0.99999994 gives the excluded 53, and 1.5 / 53 gives floor(1.5)
// + 1 = 2, so two cards cost four draws.
TEST(Deck, RedrawsTakenAndExcludedCodes) {
  // floor(53 u) + 1: u = 0 gives 1, u just below 1 gives 53, the joker excluded by the mask.
  ScriptedSource random({0.0f, 0.0f, 0.99999994f, 0.5f / 53.0f + 1.0f / 53.0f});
  Deck deck;
  // Leave out everything but the ace and the two of spades (and the joker, bit 0).
  std::uint32_t mask = 1u | (0xEu << 14);
  for (int r = 3; r <= 13; ++r) mask |= 1u << r;
  ASSERT_EQ(BuildDeck(deck, mask, random), 2);
  EXPECT_EQ(deck.Cards[1], 1);
  EXPECT_EQ(deck.Cards[2], 2);
}

TEST(Random, NeverReturnsOne) {
  MersenneSource random(12345);
  for (int i = 0; i < 200000; ++i) {
    const float u = random.NextUniform();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
    // A value rounded up to 1.0 would give card code 54, one past the joker.
    ASSERT_LE(static_cast<int>(53.0 * u) + 1, 53);
  }
}

}  // namespace
}  // namespace ratoba
