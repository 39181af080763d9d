// Lookups in one seat's hand slots: a card, the cards of a rank, a run of consecutive ranks;
// and the two tidying routines, compacting and sorting.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "core/cards.h"

namespace ratoba {

// A missing slot in a lookup result or a slot list; a rank absent from an order table.
inline constexpr int NoSlot = -9;

// Every routine takes the slot array indexed from 1 (entry 0 unused) and examines slots 1..n;
// n is brought into 0..size-1, so a HandRow and a search work hand are both accepted.
using ConstSlots = std::span<const CardCode>;
using MutableSlots = std::span<CardCode>;

struct CardLookup {
  bool Found = false;
  int Slot = NoSlot;
};

// Slots 1..Count of the ordinary cards of one rank, ascending; the rest NoSlot.
struct RankList {
  int Count = 0;
  std::array<int, 5> Slots{NoSlot, NoSlot, NoSlot, NoSlot, NoSlot};
};

// Entry r (1..13) is the position of rank r in an order table, NoSlot when it is absent.
using PositionTable = std::array<int, RankCount + 1>;

// Where a run stands: positions Start..Start+Length-1 of the order, the joker taking position Gap
// (0 when the run does not use it). Length 0: no run.
struct RunShape {
  int Start = 0;
  int Length = 0;
  int Gap = 0;
  bool operator==(const RunShape&) const = default;
};

CardLookup FindCard(ConstSlots slots, int n, CardCode code);
RankList RankSlots(ConstSlots slots, int n, int rank);
int CompactHand(MutableSlots slots, int n);
PositionTable InvertOrder(const OrderTable& order);
// Direction 1: weakest of the normal order first; direction 2: weakest under a revolution first.
void SortHand(MutableSlots slots, int n, int direction);

// The run of at least minLength consecutive positions among the held ones (bit p for position p);
// jokerHeld says whether the joker is there to fill a gap when it is allowed.
RunShape FindRunShape(std::uint32_t positions, int minLength, bool jokerAllowed, bool jokerHeld);
// The run without the joker option: the first stretch of at least minLength held positions, at
// its full length. Bit p of held is position p; only bits 1..13 may be set.
inline RunShape FirstRunShape(std::uint32_t held, int minLength) {
  // Bit j of starts: positions j..j+minLength-1 are all held. Its lowest bit starts a stretch,
  // since the position below it would otherwise be in starts as well.
  std::uint32_t starts = held;
  for (int k = 1; k < minLength; ++k) starts &= held >> k;
  if (starts == 0) return {};
  const int j = std::countr_zero(starts);
  return {j, std::countr_one(held >> j), 0};
}

}  // namespace ratoba
