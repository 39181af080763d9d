// A short list of hand slots, as handed over by the exchange routines.
#pragma once

#include <array>

#include "core/field.h"

namespace ratoba {

struct SlotList {
  int Count = 0;
  std::array<int, MaxPlayCards + 1> Slots{};  // 1..Count used

  bool Full(int want) const { return Count >= want; }
  void Add(int slot) {
    if (Count < MaxPlayCards) Slots[++Count] = slot;
  }
};

// The slots of a play, in play order.
inline SlotList SlotsOf(const PlayOrder& play) {
  SlotList list;  // not "slots": Qt defines that word
  for (int e = 1; e <= play.Count; ++e) list.Add(play.Slots[e]);
  return list;
}

}  // namespace ratoba
