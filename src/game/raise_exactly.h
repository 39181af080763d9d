// Raising exactly a given set of the human's cards by pressing them, as he would: first every raised
// card that is not wanted, then every wanted card still lowered. The hint and the autopilot share it.
#pragma once

#include <array>

#include "core/slot_list.h"
#include "game/game.h"

namespace ratoba {

template <class Press>
void PressToRaiseExactly(const Game& game, const SlotList& slots, Press press) {
  const PlayerRecord& human = game.players()[0];
  std::array<bool, MaxHandSlots + 1> wanted{};
  for (int e = 1; e <= slots.Count; ++e)
    if (slots.Slots[e] >= 1 && slots.Slots[e] <= human.Dealt) wanted[slots.Slots[e]] = true;
  for (int slot = 1; slot <= human.Dealt; ++slot)
    if (game.isRaised(human.FirstSprite + slot - 1) && !wanted[slot]) press(human.FirstSprite + slot - 1);
  for (int slot = 1; slot <= human.Dealt; ++slot)
    if (!game.isRaised(human.FirstSprite + slot - 1) && wanted[slot] && game.hands()[0][slot] != NoCard)
      press(human.FirstSprite + slot - 1);
}

}  // namespace ratoba
