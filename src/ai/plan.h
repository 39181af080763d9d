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
  // 1..Count in play order; later entries are stale. Left unset by default (a search builds many
  // steps and reads only slots 1..Count); PlanStep{} and Plan{} clear them.
  std::array<int, MaxPlayCards + 1> Slots;
};

// Plan[1..18]; every step removes at least one card, and a hand has at most 18 (three seats).
inline constexpr int MaxPlanSteps = MostDealt;
using Plan = std::array<PlanStep, MaxPlanSteps + 1>;

}  // namespace ratoba
