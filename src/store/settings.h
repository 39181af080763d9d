// Reading and writing the settings in sections Setup and Rules of the settings file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/settings.h"
#include "store/profile_file.h"

namespace ratoba {

// A missing file, section or key gives 0; a Skill or Strength outside 0..2 reads as 0. Flags are
// kept as read; a rule of section Rules is on for any value but 0. Players (the seats) outside 3..6,
// missing or unreadable reads as 4.
Settings ReadSettings(const std::string& iniPath);

// Writes Skill, Joker and Decay, in that order, to section Setup; the result says why when the file could
// not be written (see WriteProfileStrings).
WriteResult WriteSettings(const std::string& iniPath, const Settings& settings);

// Writes Strength alone to section Setup, as WriteSettings does.
WriteResult WriteStrength(const std::string& iniPath, int strength);

// Writes Players alone to section Setup, as WriteSettings does.
WriteResult WriteSeats(const std::string& iniPath, int seats);

// Section Rules, as the settings file and the deal record keep it: one key a rule, in LocalRule
// order, 0 or -1; a missing key is off.
inline constexpr const char* RulesSection = "Rules";
LocalRules ReadRules(const ProfileReader& file);
std::array<ProfileEntry, LocalRuleCount> RulesEntries(LocalRules rules);

// Writes every key of section Rules, in LocalRule order, as 0 or -1, as WriteSettings does.
WriteResult WriteRules(const std::string& iniPath, LocalRules rules);

}  // namespace ratoba
