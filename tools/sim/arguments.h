// Reading the numbers of ratoba-sim's command lines.
#pragma once

#include <array>

#include "core/cards.h"
#include "core/local_rules.h"

namespace ratoba::sim {

// A whole decimal number within low..high.
bool ParseNumber(const char* text, long long low, long long high, long long& value);

// The code of the planner that only obeys the house rules (RuleBlindLevel), for measuring.
inline constexpr const char* RuleBlindCode = "0b";

// `seats` levels 0..2 (or RuleBlindCode) separated by commas, one for each seat: "2,0,0,0".
bool ParseStrengths(const char* text, int seats, std::array<int, MaxSeats>& levels);

// The value of --players: a number of seats MinSeats..MaxSeats.
bool ParseSeats(const char* text, int& seats);

// House rules by their keys, separated by commas ("EightCut,SuitLock"), or "all"; false for a key
// that names no rule.
bool ParseRules(const char* text, LocalRules& rules);

}  // namespace ratoba::sim
