#include "store/settings.h"

#include <array>

#include "store/profile_file.h"

namespace ratoba {
namespace {

constexpr const char* SetupSection = "Setup";

}  // namespace

LocalRules ReadRules(const ProfileReader& file) {
  LocalRules rules;
  for (int i = 0; i < LocalRuleCount; ++i)
    rules.set(static_cast<LocalRule>(i),
              file.Int(RulesSection, LocalRuleKeys[static_cast<std::size_t>(i)], 0) != 0);
  return rules;
}

std::array<ProfileEntry, LocalRuleCount> RulesEntries(LocalRules rules) {
  std::array<ProfileEntry, LocalRuleCount> entries;
  for (int i = 0; i < LocalRuleCount; ++i) {
    const bool on = rules.has(static_cast<LocalRule>(i));
    entries[static_cast<std::size_t>(i)] = {std::string(LocalRuleKeys[static_cast<std::size_t>(i)]),
                                            std::to_string(on ? FlagOn : FlagOff)};
  }
  return entries;
}

Settings ReadSettings(const std::string& iniPath) {
  const ProfileReader file(iniPath);
  const auto setup = [&](const char* key) { return file.Int(SetupSection, key, 0); };
  Settings s;
  s.Skill = setup("Skill");
  if (s.Skill < 0 || s.Skill > 2) s.Skill = 0;
  s.UseJoker = setup("Joker");
  s.DecayOn = setup("Decay");
  s.DebugOn = setup("Debug");
  s.SortOn = setup("Sort");
  s.ProofOn = setup("Proof");
  s.Strength = setup("Strength");
  if (s.Strength < 0 || s.Strength >= StrengthLevels) s.Strength = 0;
  s.Rules = ReadRules(file);
  return s;
}

WriteResult WriteSettings(const std::string& iniPath, const Settings& settings) {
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

WriteResult WriteRules(const std::string& iniPath, LocalRules rules) {
  return WriteProfileStrings(iniPath, RulesSection, RulesEntries(rules));
}

}  // namespace ratoba
