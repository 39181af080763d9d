#include "ai/discard_choice.h"

#include <algorithm>

#include "ai/rule_values.h"
#include "ai/search.h"

namespace ratoba {
namespace {

inline constexpr int MostDiscards = 4;  // a group holds at most four tens

// Which steps of a plan go first, by the steps' cost: a lower rank is discarded sooner; NoSlot
// keeps the step. A pair goes only whole, so a discard never leaves a weak single behind.
int DiscardRank(const SearchState& state, const PlanStep& step) {
  if (step.Kind != PlayGroup || step.Count > 2 || IsJoker(step.Representative)) return NoSlot;
  if (KeptForRules(state.in.Rules, step, state.tables.Cards)) return NoSlot;
  const int weight = SearchWeight(state, step.Representative);
  if (weight > 0) return NoSlot;
  return step.Count == 1 ? weight : 1;
}

// Whether the seat may still go out without a foul once these slots are gone: some card left
// is no forbidden one (or nothing is left at all).
bool LeavesFairFinish(const SearchState& state, std::uint32_t gone) {
  if (!state.in.Rules.has(LocalRule::ForbiddenFinish)) return true;
  const std::uint32_t rest = state.tables.HeldSlots & ~gone;
  return rest == 0 || HoldsFairCard(state, rest);
}

// The discards the best plan so far gives, cheapest steps first, in ResultSlots[1..ResultCount].
void ReadDiscardPlan(SearchState& state, int level) {
  // The steps that may go, by rank, in plan order within a rank (an insertion sort: a few steps).
  std::array<int, MaxPlanSteps + 1> order{}, ranks{};
  int steps = 0;
  for (int k = 1; k <= level; ++k) {
    const int rank = DiscardRank(state, state.work.Steps[k]);
    if (rank == NoSlot) continue;
    int i = steps++;
    for (; i > 0 && ranks[i - 1] > rank; --i) order[i] = order[i - 1], ranks[i] = ranks[i - 1];
    order[i] = k, ranks[i] = rank;
  }
  std::uint32_t gone = 0;
  int count = 0;
  for (int i = 0; i < steps; ++i) {
    const PlanStep& step = state.work.Steps[order[i]];
    if (count + step.Count > state.in.WantCount) continue;
    std::uint32_t take = 0;
    for (int e = 1; e <= step.Count; ++e) take |= 1u << step.Slots[e];
    if (!LeavesFairFinish(state, gone | take)) continue;
    gone |= take;
    for (int e = 1; e <= step.Count; ++e) state.out.ResultSlots[++count] = step.Slots[e];
  }
  state.out.ResultCount = count;
}

SlotList WholeHand(const HandRow& hand, int held) {
  SlotList all;
  for (int s = 1; s <= held; ++s)
    if (hand[s] >= 1 && hand[s] <= JokerCode) all.Add(s);
  return all;
}

}  // namespace

SlotList ChooseDiscards(const HandRow& hand, int held, int most, const FieldState& field,
                        const PlannerRules& rules) {
  held = std::clamp(held, 0, MaxPlanSteps);
  most = std::clamp(most, 0, MostDiscards);
  if (!rules.knowsRules) return {};  // a player blind to the rule lets the chance pass
  const SlotList all = WholeHand(hand, held);
  if (all.Count <= most) return all;
  if (most == 0) return {};
  SearchRequest request;
  request.hand = &hand;
  request.dealt = held;
  request.field = field;
  request.rules = rules;
  SearchState state;
  RunSearch(state, request, SearchPlay, most, ReadDiscardPlan, nullptr);
  SlotList chosen;
  for (int i = 1; i <= state.out.ResultCount; ++i) chosen.Add(state.out.ResultSlots[i]);
  return chosen;
}

}  // namespace ratoba
