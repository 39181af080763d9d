#include "ai/exchange_choice.h"

#include <algorithm>

namespace ratoba {
namespace {

void Report(const SearchState& state, int number) {
  if (state.Errors != nullptr) state.Errors->ReportInternalError(number);
}

bool TakenByPass(const SearchState& state, const PlanStep& step, int pass) {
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

// Walks the passes over the plan from its last step back; the list fills from each step's last card.
bool CollectGiveaway(const SearchState& state, int level, SlotList& list) {
  for (int pass = 1; pass <= 3; ++pass) {
    for (int k = level; k >= 1; --k) {
      const PlanStep& step = state.Steps[k];
      if (!TakenByPass(state, step, pass)) continue;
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
