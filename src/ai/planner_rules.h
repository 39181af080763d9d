// The house rules as the planner sees them: which are in force, whether it plays them knowingly,
// and what the seat has seen that the rules make worth knowing.
#pragma once

#include <cstdint>

#include "core/cards.h"
#include "core/field.h"
#include "core/local_rules.h"

namespace ratoba {

struct PlannerRules {
  LocalRules rules;          // none: the standard game
  bool knowsRules = true;    // false: the rules only filter out illegal plays, nothing more
  bool jokerUnseen = false;  // the joker is in play and in another seat's hand (for the ♠3)
  // The play on the table as a lock is judged on: its suits (bit s for suit s) and its joker.
  std::uint8_t tableSuits = 0;
  bool tableJoker = false;

  [[nodiscard]] bool any() const { return !rules.none(); }
  [[nodiscard]] bool has(LocalRule rule) const { return rules.has(rule); }
  // A rule the planner plays for, not only obeys.
  [[nodiscard]] bool plays(LocalRule rule) const { return knowsRules && rules.has(rule); }
};

// The strongest rank of the order (position 13): the two, or the three when reversed.
inline int StrongestRank(bool reversed) { return (reversed ? ReversedOrder : NormalOrder)[RankCount]; }

// Whether a card makes going out on a play that holds it a foul (反則上がり), in the order given;
// inGroup: the play is a group (an 8 counts only there).
inline bool ForbiddenCard(const PlannerRules& r, CardCode card, bool reversed, bool inGroup) {
  if (IsJoker(card)) return true;
  if (RankOf(card) == StrongestRank(reversed)) return true;
  return inGroup && r.has(LocalRule::EightCut) && RankOf(card) == EightRank;
}

}  // namespace ratoba
