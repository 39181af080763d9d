/*
 * Turns command-line text into checked numbers, seat counts, levels and rule sets. Each parser
 * returns false on bad text, and the list parsers look up or parse one comma-separated entry at a
 * time.
 */
#include "sim/arguments.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "ai/strong_player.h"
#include "core/rule_table.h"

namespace ratoba::sim {

bool ParseNumber(const char* text, long long low, long long high, long long& value) {
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(text, &end, 10);
  // Rejects overflow, text without digits, trailing characters as in "12x", and values out of
  // range; value is then left untouched.
  if (errno != 0 || end == text || *end != '\0' || v < low || v > high) return false;
  value = v;
  return true;
}

bool ParseSeats(const char* text, int& seats) {
  long long value = 0;
  if (!ParseNumber(text, MinSeats, MaxSeats, value)) return false;
  seats = static_cast<int>(value);
  return true;
}

bool ParseStrengths(const char* text, int seats, std::array<int, MaxSeats>& levels) {
  const std::string list = text;
  std::size_t from = 0;
  for (int s = 0; s < seats; ++s) {
    const std::size_t comma = list.find(',', from);
    // Every entry but the last needs a comma after it and the last must have none: for 4 seats
    // both "2,0,0" and "2,0,0,0,1" fail.
    if ((s < seats - 1) != (comma != std::string::npos)) return false;
    long long level = 0;
    const std::string entry = list.substr(from, comma - from);
    if (entry == RuleBlindCode)
      level = RuleBlindLevel;
    else if (!ParseNumber(entry.c_str(), 0, StrongestLevel, level))
      return false;
    // Written as parsing goes, so after a false return levels may be partly filled.
    levels[s] = static_cast<int>(level);
    from = comma + 1;
  }
  return true;
}

bool ParseRules(const char* text, LocalRules& rules) {
  const std::string list = text;
  if (list == "all") {
    rules = LocalRules::All();
    return true;
  }
  LocalRules parsed;
  // With <=, a trailing comma yields one more, empty key to look up.
  for (std::size_t from = 0; from <= list.size();) {
    const std::size_t comma = std::min(list.find(',', from), list.size());
    const std::string key = list.substr(from, comma - from);
    const std::optional<LocalRule> found = RuleOfKey(key);
    if (!found) return false;
    parsed.set(*found, true);
    from = comma + 1;
  }
  rules = parsed;
  return true;
}

}  // namespace ratoba::sim
