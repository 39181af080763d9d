/*
 * Moves the game's settings between the settings file and a Settings value. ReadSettings gathers
 * sections Setup and Rules in one pass and replaces out-of-range choices with defaults, while each
 * writer stores one group of keys with the values as given, so range checking happens on reading.
 */
#include "store/settings.h"

#include <array>

#include "core/rule_table.h"
#include "store/profile_file.h"

namespace ratoba {
namespace {

constexpr const char* SetupSection = "Setup";
constexpr int FewestSeats = 3, MostSeats = 6, UsualSeats = 4;

}  // namespace

LocalRules ReadRules(const ProfileReader& file) {
  LocalRules rules;
  for (const LocalRuleRow& row : texts::LocalRuleRows) rules.set(row.rule, file.Int(RulesSection, row.key, 0) != 0);
  return rules;
}

// Each entry is placed by its rule's value, not its row's position, so the result follows
// LocalRule order however the rows are sorted.
std::array<ProfileEntry, LocalRuleCount> RulesEntries(LocalRules rules) {
  std::array<ProfileEntry, LocalRuleCount> entries;
  for (const LocalRuleRow& row : texts::LocalRuleRows)
    entries[static_cast<std::size_t>(row.rule)] = {std::string(row.key),
                                                   std::to_string(rules.has(row.rule) ? FlagOn : FlagOff)};
  return entries;
}

Settings ReadSettings(const std::string& iniPath) {
  const ProfileReader file(iniPath);
  const auto setup = [&](const char* key) { return file.Int(SetupSection, key, 0); };
  Settings s;
  s.Skill = setup("Skill");
  // An outside value falls back to 0 and is not clamped to the nearest end: 3 reads as 0, not 2.
  if (s.Skill < 0 || s.Skill > 2) s.Skill = 0;
  s.UseJoker = setup("Joker");
  s.DecayOn = setup("Decay");
  s.DebugOn = setup("Debug");
  s.SortOn = setup("Sort");
  s.ProofOn = setup("Proof");
  s.Strength = setup("Strength");
  if (s.Strength < 0 || s.Strength >= StrengthLevels) s.Strength = 0;
  s.Rules = ReadRules(file);
  // Read without the setup helper, whose default is 0; a missing key gives 4 directly.
  s.Seats = file.Int(SetupSection, "Players", UsualSeats);
  if (s.Seats < FewestSeats || s.Seats > MostSeats) s.Seats = UsualSeats;
  return s;
}

WriteResult WriteSettings(const std::string& iniPath, const Settings& settings) {
  // Strength and Players are left out because they have writers of their own.
  const std::array<ProfileEntry, 3> entries{{
      {"Skill", std::to_string(settings.Skill)},
      {"Joker", std::to_string(settings.UseJoker)},
      {"Decay", std::to_string(settings.DecayOn)},
  }};
  return WriteProfileStrings(iniPath, SetupSection, entries);
}

WriteResult WriteStrength(const std::string& iniPath, int strength) {
  const std::array<ProfileEntry, 1> entries{{{"Strength", std::to_string(strength)}}};
  return WriteProfileStrings(iniPath, SetupSection, entries);
}

WriteResult WriteSeats(const std::string& iniPath, int seats) {
  const std::array<ProfileEntry, 1> entries{{{"Players", std::to_string(seats)}}};
  return WriteProfileStrings(iniPath, SetupSection, entries);
}

// Rules that are off are written too, so switching one off replaces an earlier on value.
WriteResult WriteRules(const std::string& iniPath, LocalRules rules) {
  return WriteProfileStrings(iniPath, RulesSection, RulesEntries(rules));
}

}  // namespace ratoba
