#include "ai/exchange_choice.h"

#include <algorithm>
#include <array>

#include "ai/rule_values.h"

namespace ratoba {
namespace {

void Report(const SearchState& state, int number) {
  if (state.in.Errors != nullptr) state.in.Errors->ReportInternalError(number);
}

// Under house rules the planner that plays for them gives the cards they make worth keeping only
// in a last pass, after every other card the standard passes would give.
constexpr int NoPass = 0;
constexpr int LastPass = 3;
constexpr int KeptCardsPass = 4;

// The standard pass that gives the step: 1 a weak single, 2 a weak pair, 3 any step of three or
// more cards; NoPass for a strong single or pair.
int StandardPassOf(const SearchState& state, const PlanStep& step) {
  if (step.Count >= 3) return LastPass;
  if (step.Count < 1 || SearchWeight(state, step.Representative) > 0) return NoPass;
  return step.Count;
}

// The pass that gives the step: its standard pass, but the last one for a step that holds cards
// the rules make worth keeping.
int PassOf(const SearchState& state, const PlanStep& step) {
  const int standard = StandardPassOf(state, step);
  if (!state.in.KnowsRules || standard == NoPass) return standard;
  return KeptForRules(state.in.Rules, step, state.tables.Cards) ? KeptCardsPass : standard;
}

// Walks the passes over the plan from its last step back; the list fills from each step's last card.
// The first pass works out each step's pass, which the others read (they come only once the first
// has walked the whole plan). A plan whose other steps fall short gives its strong singles and
// pairs last: a hand of four seats always has enough cards without them, a small hand of five or
// six seats may not, and the seat must give its cards all the same.
bool CollectGiveaway(const SearchState& state, int level, SlotList& list) {
  const int passes = state.in.KnowsRules ? KeptCardsPass : LastPass;
  const int strongPass = passes + 1;
  std::array<int, MaxPlanSteps + 1> passOf{};
  for (int pass = 1; pass <= strongPass; ++pass) {
    for (int k = level; k >= 1; --k) {
      if (pass == 1) passOf[k] = PassOf(state, state.work.Steps[k]);
      if (passOf[k] != (pass == strongPass ? NoPass : pass)) continue;
      const PlanStep& step = state.work.Steps[k];
      for (int e = step.Count; e >= 1; --e) {
        list.Add(step.Slots[e]);
        if (list.Full(state.in.WantCount)) return true;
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
  std::copy_n(list.Slots.begin() + 1, list.Count, state.out.ResultSlots.begin() + 1);
  state.out.ResultKind = 1;
}

}  // namespace

SlotList ChooseGiveaway(const SearchRequest& request, int want, SearchStats* stats) {
  SearchRequest exchange = request;
  exchange.field = FieldState{};
  SearchState state;
  RunSearch(state, exchange, SearchExchange, std::clamp(want, 1, MaxPlayCards), ReadExchangePlan, stats);
  if (state.out.ResultKind == PlayNone) Report(state, NoGiveawayFound);
  SlotList chosen;
  for (int i = 1; i <= state.in.WantCount; ++i)
    if (state.out.ResultSlots[i] != 0) chosen.Add(state.out.ResultSlots[i]);
  return chosen;
}

}  // namespace ratoba
