/*
 * Builds a shuffled deck by drawing random card codes until each card the mask allows has been
 * placed, then deals it from the top down.
 */
#include "core/cards.h"

#include <chrono>
#include <cmath>

namespace ratoba {

int BuildDeck(Deck& deck, std::uint32_t mask, UniformSource& random) {
  std::array<bool, 54> available{};
  for (CardCode c = 1; c <= JokerCode; ++c) available[c] = true;
  deck.DeckCount = 53;
  if (mask & 1u) {
    available[JokerCode] = false;
    --deck.DeckCount;
  }
  for (int r = 1; r <= RankCount; ++r) {
    if (!(mask & (1u << r))) continue;
    for (int s = 0; s < 4; ++s) available[CardOf(s, r)] = false;
    deck.DeckCount -= 4;
  }
  for (int s = 0; s < 4; ++s) {
    if (!(mask & (1u << (14 + s)))) continue;
    for (int r = 1; r <= RankCount; ++r) {
      // A card already gone with its rank must not be counted twice: leaving out rank 3 and suit 0
      // takes 4, then 12, from 53 and leaves 37.
      if (!available[CardOf(s, r)]) continue;
      available[CardOf(s, r)] = false;
      --deck.DeckCount;
    }
  }
  for (int filled = 0; filled < deck.DeckCount;) {
    // Maps 0 up to 1 onto codes 1..53; codes out of range or already taken are drawn again.
    const int k = static_cast<int>(std::floor(53.0 * static_cast<double>(random.NextUniform()))) + 1;
    if (k < 1 || k > JokerCode || !available[k]) continue;
    available[k] = false;
    deck.Cards[++filled] = k;
  }
  return deck.DeckCount;
}

CardCode DrawCard(Deck& deck) {
  if (deck.DeckCount < 1) return NoCard;
  return deck.Cards[deck.DeckCount--];
}

std::uint32_t ClockSeed() {
  return static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace ratoba
