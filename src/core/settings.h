// The settings of sections Setup and Rules, as plain data.
#pragma once

#include <cstdint>

#include "core/rule_table.h"

namespace ratoba {

// Flags are 0 for off and any other value for on; the program itself stores only 0 and -1.
struct Settings {
  // The choice of the Game menu's hidden entries 初級/中級/上級, 0..2: read from key Skill and written
  // back with Joker and Decay, so a stored file keeps it, and read by nothing in play. The computer
  // seats play at Strength.
  std::int32_t Skill = 0;
  std::int32_t Strength = 0;  // the computer seats' level 0..2 (0 the planner), taken at each Start
  std::int32_t UseJoker = 0;
  std::int32_t DecayOn = 0;
  std::int32_t DebugOn = 0;
  std::int32_t SortOn = 0;
  std::int32_t ProofOn = 0;
  LocalRules Rules;  // section Rules; none in the standard game
  std::int32_t Seats = 4;  // key Players: the number of seats 3..6 a game takes at its Start
};

inline constexpr int StrengthLevels = 3;

inline constexpr int FlagOn = -1;
inline constexpr int FlagOff = 0;

// The house rules a game started with these settings plays: a rule that needs the joker (スペ3返し
// answers it) counts only while the joker is in the deck.
constexpr LocalRules RulesInForce(const Settings& settings) {
  if (settings.UseJoker != 0) return settings.Rules;
  return LocalRules(settings.Rules.bits() & ~RulesWhere(&LocalRuleRow::needsJoker).bits());
}

// The menu's switch: 0 when the flag was on (any non-zero value), -1 when it was off.
constexpr std::int32_t SwitchFlag(std::int32_t flag) { return flag != 0 ? FlagOff : FlagOn; }

}  // namespace ratoba
