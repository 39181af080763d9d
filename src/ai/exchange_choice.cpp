#include "ai/exchange_choice.h"

#include <algorithm>
#include <cstdint>

#include "ai/rule_values.h"

namespace ratoba {
namespace {

void Report(const SearchState& state, int number) {
  if (state.Errors != nullptr) state.Errors->ReportInternalError(number);
}

bool TakenByStandardPass(const SearchState& state, const PlanStep& step, int pass) {
  const bool weak = SearchWeight(state, step.Representative) <= 0;
  switch (pass) {
    case 1:
      return step.Count == 1 && weak;
    case 2:
      return step.Count == 2 && weak;
    default:
      return step.Count >= 3;
  }
}

// Under house rules the planner that plays for them gives the cards they make worth keeping only
// in a last pass, after every other card the standard passes would give.
constexpr int LastPass = 3;
constexpr int KeptCardsPass = 4;

// kept: the step holds cards the rules make worth keeping.
bool TakenByPass(const SearchState& state, const PlanStep& step, int pass, bool kept) {
  if (!state.KnowsRules) return TakenByStandardPass(state, step, pass);
  if (pass == KeptCardsPass) {
    for (int standard = 1; kept && standard <= LastPass; ++standard)
      if (TakenByStandardPass(state, step, standard)) return true;
    return false;
  }
  return !kept && TakenByStandardPass(state, step, pass);
}

// Walks the passes over the plan from its last step back; the list fills from each step's last card.
bool CollectGiveaway(const SearchState& state, int level, SlotList& list) {
  const int passes = state.KnowsRules ? KeptCardsPass : LastPass;
  std::uint32_t keptSteps = 0;  // bit k: Steps[k] holds cards worth keeping
  for (int k = 1; k <= level && state.KnowsRules; ++k)
    if (KeptForRules(state.Rules, state.Steps[k], state.Cards)) keptSteps |= std::uint32_t{1} << k;
  for (int pass = 1; pass <= passes; ++pass) {
    for (int k = level; k >= 1; --k) {
      const PlanStep& step = state.Steps[k];
      if (!TakenByPass(state, step, pass, (keptSteps >> k & 1u) != 0)) continue;
      for (int e = step.Count; e >= 1; --e) {
        list.Add(step.Slots[e]);
        if (list.Full(state.WantCount)) return true;
      }
    }
  }
  return false;
}

// The giveaway of the best plan so far replaces the choice.
void ReadExchangePlan(SearchState& state, int level) {
  // Collected apart and kept only when complete, so a plan that falls short never leaves
  // part of its cards mixed into the choice of an earlier plan.
  SlotList list;
  if (!CollectGiveaway(state, level, list)) {
    Report(state, PlanLacksGiveaway);
    return;
  }
  std::copy_n(list.Slots.begin() + 1, list.Count, state.ResultSlots.begin() + 1);
  state.ResultKind = 1;
}

}  // namespace

SlotList ChooseGiveaway(const SearchRequest& request, int want, SearchStats* stats) {
  SearchRequest exchange = request;
  exchange.field = FieldState{};
  SearchState state;
  RunSearch(state, exchange, SearchExchange, std::clamp(want, 1, MaxPlayCards), ReadExchangePlan, stats);
  if (state.ResultKind == PlayNone) Report(state, NoGiveawayFound);
  SlotList chosen;
  for (int i = 1; i <= state.WantCount; ++i)
    if (state.ResultSlots[i] != 0) chosen.Add(state.ResultSlots[i]);
  return chosen;
}

}  // namespace ratoba
