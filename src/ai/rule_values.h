// What the house rules in force make a plan's steps worth to the planner that plays for them.
#pragma once

#include <array>

#include "ai/plan.h"
#include "ai/planner_rules.h"
#include "ai/search.h"

namespace ratoba {

// The cards of the searched hand by slot, as the search holds them.
using PlanCards = std::array<CardCode, MaxPlanSteps + 1>;

// Whether a step holds a card that a rule the planner plays for makes worth keeping rather than
// giving or discarding: an 8 (8切り), a ten (10捨て), the ♠3 while the joker is out (スペ3返し).
bool KeptForRules(const PlannerRules& rules, const PlanStep& step, const PlanCards& cards);

// Fills the search's slot masks of 反則上がり from the slots held: the forbidden ones, the 8s.
void ReadRuleSlots(SearchState& state);

// Whether going out on Steps[k] would be a foul (反則上がり) in the lasting order of the search.
inline bool ForbiddenStep(const SearchState& state, int k) {
  const SearchTables& tables = state.tables;
  const std::uint32_t forbidden =
      tables.ForbiddenSlots | (state.work.Steps[k].Kind == PlayGroup ? tables.EightSlots : 0u);
  return (state.work.Takes[k].Slots & forbidden) != 0;
}

// Whether some of the slots hold a card that one may go out on without a foul.
inline bool HoldsFairCard(const SearchState& state, std::uint32_t slots) {
  return (slots & ~(state.tables.ForbiddenSlots | state.tables.EightSlots)) != 0;
}

// What the rules add to a step's term: a revolution by five cards or by a long run helps a weak
// hand and costs a strong one. (A bonus for the 8s, tens or fives would split the runs and groups
// that hold them; their worth shows in the reading of the move, the exchange and the discards.)
int RuleStepTerm(const SearchState& state, const PlanStep& step);
// The fewest cards of a step that RuleStepTerm adds to.
inline constexpr int RuleTermCount = 5;

// What the rules add to a complete plan Steps[1..level], never more than 0: under 反則上がり a
// plan that cannot end on a fair step loses.
int RulePlanTerm(const SearchState& state, int level);

}  // namespace ratoba
