// The positions a hand holds in an order, as the move search hands them to the run finder.
#pragma once

#include <cstdint>

#include "ai/hand_analysis.h"

namespace ratoba::fixtures {

// Bit p: slots 1..n hold an ordinary card at position p of the order.
inline std::uint32_t HeldPositions(const HandRow& hand, int n, const OrderTable& order) {
  const PositionTable positions = InvertOrder(order);
  std::uint32_t held = 0;
  for (int s = 1; s <= n; ++s)
    if (hand[s] >= 1 && hand[s] < JokerCode) held |= std::uint32_t{1} << positions[RankOf(hand[s])];
  return held;
}

// The run the search finds in slots 1..n (the joker option allowed or not).
inline RunShape RunIn(const HandRow& hand, int n, const OrderTable& order, bool jokerAllowed) {
  return FindRunShape(HeldPositions(hand, n, order), 3, jokerAllowed, FindCard(hand, n, JokerCode).Found);
}

}  // namespace ratoba::fixtures
