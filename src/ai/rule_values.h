// What the house rules in force make a plan's steps worth to the planner.
#pragma once

#include <array>

#include "ai/plan.h"
#include "ai/planner_rules.h"

namespace ratoba {

// The cards of the searched hand by slot, as the search holds them.
using PlanCards = std::array<CardCode, MaxPlanSteps + 1>;

// Whether a step holds a card that a rule the planner plays for makes worth keeping rather than
// giving or discarding: an 8 (8切り), a ten (10捨て), the ♠3 while the joker is out (スペ3返し).
bool KeptForRules(const PlannerRules& rules, const PlanStep& step, const PlanCards& cards);

}  // namespace ratoba
