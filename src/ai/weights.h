// The computer player's weights of single cards, by strength position.
#pragma once

#include <array>

#include "core/cards.h"

namespace ratoba {

// CardWeights[1..13] by strength position, weakest first; entry 0 unused.
inline constexpr std::array<int, RankCount + 1> CardWeights{0, -5, -3, -2, -1, 0, 0, 0, 0, 0, 1, 2, 3, 5};
inline constexpr int JokerWeight = 7;

// The weight of strength position 1..13; 0 for any other position.
constexpr int PositionWeight(int position) {
  return position >= 1 && position <= RankCount ? CardWeights[position] : 0;
}
// The weight of an ordinary card of rank 1..13 in the order in force; 0 for any other rank.
constexpr int RankWeight(int rank, bool revolution) { return PositionWeight(StrengthOf(rank, revolution)); }
// JokerWeight for the joker, otherwise the weight of the card's position in the order in force.
int CardWeight(CardCode code, bool revolution);

}  // namespace ratoba
