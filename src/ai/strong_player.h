// The stronger computer players. Level 0 is the planner of the move search itself. Levels 1 and
// 2 try each candidate move on the same random deals of the cards the seat cannot see, play every
// deal to the end of the hand with the planner for all four seats, and keep the move whose mean
// points are best. Where the means cannot tell moves apart, the move a strong player prefers wins:
// the one that keeps the joker and the sets of four, the giveaway of the weakest cards, then the
// planner's own move. The joker alone while holding eight cards or more, and a set of four broken
// up to answer a single or a pair that a weaker rank beats, are tried only as the planner's move
// and must then beat the others by twice the noise; a giveaway of the joker, a two or an ace is
// never tried. Level 1 tries fewer moves on fewer deals.
//
// A decision reads nothing but the seat's knowledge and draws its samples from its own seed, so
// the same position and seed always give the same move. A playout that meets an internal error is
// dropped from the means and counted in the figures; nothing is reported for it.
#pragma once

#include <cstdint>

#include "ai/search.h"
#include "ai/seat_knowledge.h"
#include "core/slot_list.h"

namespace ratoba {

inline constexpr int StrongestLevel = 2;
// The most playouts one decision of each level runs.
inline constexpr int PlayoutBudgets[StrongestLevel + 1] = {0, 100, 700};
// The planner that only obeys the house rules and plays for none of them: a level for measuring
// what the planner's knowledge of the rules is worth, which no setting reaches.
inline constexpr int RuleBlindLevel = -1;

// Figures of the decisions made, for measuring.
struct StrongStats {
  long long decisions = 0;
  long long playouts = 0;
  long long discardedPlayouts = 0;  // met an internal error
};

struct LevelRequest {
  int level = 0;           // 0 the planner, 1 or 2, or RuleBlindLevel; other values are brought into 0..2
  std::uint64_t seed = 0;  // the decision's samples
  bool proofOn = false;    // the root search shows its plans, as the planner's does
  ErrorReporter* errors = nullptr;  // reports of the root search; may be null
  ProofHook* hook = nullptr;        // may be null
  StrongStats* stats = nullptr;     // may be null
};

// The play (kind 0: a pass) the level makes for the knowledge's seat, in slots of its row.
PlayOrder ChooseLevelPlay(const SeatKnowledge& knowledge, const LevelRequest& request);

// The want cards (1 or 2) the seat gives when its title lets it choose: slots among 1..dealt.
SlotList ChooseLevelGiveaway(const SeatKnowledge& knowledge, int want, const LevelRequest& request);

// The decision's seed from one uniform value of the game's random source.
inline std::uint64_t DecisionSeed(float uniform) {
  return static_cast<std::uint64_t>(uniform * 16777216.0f) * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
}

}  // namespace ratoba
