// Lookups in one seat's hand slots: a card, the cards of a rank, a run of consecutive ranks;
// and the two tidying routines, compacting and sorting.
#pragma once

#include <array>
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

// Slots 1..Length of a run's cards in position order; the rest NoSlot.
struct RunList {
  int Length = 0;
  std::array<int, RankCount + 1> Slots{NoSlot, NoSlot, NoSlot, NoSlot, NoSlot, NoSlot, NoSlot,
                                       NoSlot, NoSlot, NoSlot, NoSlot, NoSlot, NoSlot, NoSlot};
};

// The cards of slots 1..n sorted by rank in one pass, for lookups repeated on the same hand.
// Bit s of a mask stands for slot s.
struct HandIndex {
  int Held = 0;                                         // non-empty slots
  std::array<std::uint32_t, RankCount + 1> RankMask{};  // ordinary cards of each rank
  std::uint32_t JokerMask = 0;

  int JokerSlot() const;  // the lowest slot of the joker, or NoSlot
  // Bit p is set when the hand holds the rank at position p (1..13) of the order.
  std::uint32_t Positions(const OrderTable& order) const;
  // Takes a card out of the index; card is the code that stood in the slot.
  void Remove(int slot, CardCode card);
};

// Entry r (1..13) is the position of rank r in an order table, NoSlot when it is absent.
using PositionTable = std::array<int, RankCount + 1>;

CardLookup FindCard(ConstSlots slots, int n, CardCode code);
RankList RankSlots(ConstSlots slots, int n, int rank);
int CompactHand(MutableSlots slots, int n);
PositionTable InvertOrder(const OrderTable& order);
// Direction 1: weakest of the normal order first; direction 2: weakest under a revolution first.
void SortHand(MutableSlots slots, int n, int direction);
RunList FindRun(ConstSlots slots, int n, const OrderTable& order, int minLength, bool jokerAllowed);

HandIndex IndexHand(ConstSlots slots, int n);
// FindRun over an indexed hand: the same run as FindRun on the slots the index was built from.
RunList FindRun(const HandIndex& index, const OrderTable& order, int minLength, bool jokerAllowed);

}  // namespace ratoba
