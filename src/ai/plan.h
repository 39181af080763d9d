// A plan: a way of playing out a whole hand as a succession of plays.
#pragma once

#include <array>

#include "core/cards.h"
#include "core/field.h"

namespace ratoba {

struct PlanStep {
  int Kind = PlayNone;  // PlayGroup or PlaySequence
  int Count = 0;
  CardCode Representative = NoCard;           // the card in Slots[1]
  bool WithJoker = false;                     // built with the joker option
  std::array<int, MaxPlayCards + 1> Slots{};  // 1..Count in play order; later entries are stale
};

// Plan[1..14]; every step removes at least one card, and a hand has at most 14.
inline constexpr int MaxPlanSteps = 14;
using Plan = std::array<PlanStep, MaxPlanSteps + 1>;

}  // namespace ratoba
