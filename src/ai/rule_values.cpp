#include "ai/rule_values.h"

#include <bit>

namespace ratoba {
namespace {

// The rank of a group step's cards; 0 for the joker alone or a sequence.
int GroupRank(const PlanStep& step) {
  if (step.Kind != PlayGroup || IsJoker(step.Representative) || step.Representative == NoCard) return 0;
  return RankOf(step.Representative);
}

bool HoldsCard(const PlanStep& step, const PlanCards& cards, CardCode wanted) {
  for (int e = 1; e <= step.Count; ++e)
    if (cards[step.Slots[e]] == wanted) return true;
  return false;
}

// A revolution earns a weak hand the bonus a group of four earns it; a strong hand, which the
// revolution weakens, pays a little for a long run that flips the order.
int RevolutionBonus(const SearchState& state) { return state.tables.HandValue < 0 ? 3 : 0; }

}  // namespace

bool KeptForRules(const PlannerRules& rules, const PlanStep& step, const PlanCards& cards) {
  const int rank = GroupRank(step);
  if (rank == EightRank && rules.plays(LocalRule::EightCut)) return true;
  if (rank == TenRank && rules.plays(LocalRule::TenDiscard)) return true;
  return step.Kind == PlayGroup && rules.plays(LocalRule::SpadeThree) && rules.jokerUnseen &&
         HoldsCard(step, cards, SpadeThreeCard);
}

void ReadRuleSlots(SearchState& state) {
  const SearchInputs& in = state.in;
  SearchTables& tables = state.tables;
  tables.ForbiddenSlots = tables.EightSlots = 0;
  tables.ForbiddenCount = 0;
  if (!in.Rules.has(LocalRule::ForbiddenFinish)) return;
  // The seat's cards are already indexed by their position in the search's order.
  const bool searchReversed = in.SearchOrder == &ReversedOrder;
  const auto slotsOfRank = [&](int rank) { return tables.PositionSlots[StrengthOf(rank, searchReversed)]; };
  tables.ForbiddenSlots = tables.JokerSlots | slotsOfRank(StrongestRank(in.Field.Revolution));
  if (in.Rules.has(LocalRule::EightCut)) tables.EightSlots = slotsOfRank(EightRank);
  tables.ForbiddenCount = std::popcount(tables.ForbiddenSlots | tables.EightSlots);
}

int RuleStepTerm(const SearchState& state, const PlanStep& step) {
  const PlannerRules& rules = state.in.Rules;
  if (step.Kind == PlaySequence)
    return step.Count >= RuleTermCount && rules.plays(LocalRule::SequenceRevolution)
               ? (state.tables.HandValue < 0 ? RevolutionBonus(state) : -1)
               : 0;
  return step.Count == RuleTermCount && rules.plays(LocalRule::FiveRevolution) ? RevolutionBonus(state) : 0;
}

int RulePlanTerm(const SearchState& state, int level) {
  // A plan of more steps than the hand has forbidden cards holds a step with none of them.
  if (!state.in.Rules.plays(LocalRule::ForbiddenFinish) || level > state.tables.ForbiddenCount) return 0;
  for (int k = 1; k <= level; ++k)
    if (!ForbiddenStep(state, k)) return 0;
  return -3;
}

}  // namespace ratoba
