#include "ai/rule_values.h"

namespace ratoba {
namespace {

bool HoldsRank(const PlanStep& step, const PlanCards& cards, int rank) {
  for (int e = 1; e <= step.Count; ++e) {
    const CardCode card = cards[step.Slots[e]];
    if (!IsJoker(card) && card != NoCard && RankOf(card) == rank) return true;
  }
  return false;
}

bool HoldsCard(const PlanStep& step, const PlanCards& cards, CardCode wanted) {
  for (int e = 1; e <= step.Count; ++e)
    if (cards[step.Slots[e]] == wanted) return true;
  return false;
}

}  // namespace

bool KeptForRules(const PlannerRules& rules, const PlanStep& step, const PlanCards& cards) {
  if (step.Kind != PlayGroup) return false;
  if (rules.plays(LocalRule::EightCut) && HoldsRank(step, cards, 8)) return true;
  if (rules.plays(LocalRule::TenDiscard) && HoldsRank(step, cards, 10)) return true;
  return rules.plays(LocalRule::SpadeThree) && rules.jokerUnseen && HoldsCard(step, cards, SpadeThreeCard);
}

}  // namespace ratoba
