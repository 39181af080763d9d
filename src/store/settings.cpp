#include "store/settings.h"

#include <array>

#include "store/profile_file.h"

namespace ratoba {
namespace {

constexpr const char* SetupSection = "Setup";

int ReadSetupInt(const std::string& iniPath, const char* key) {
  return ReadProfileInt(iniPath, SetupSection, key, 0);
}

}  // namespace

Settings ReadSettings(const std::string& iniPath) {
  Settings s;
  s.Skill = ReadSetupInt(iniPath, "Skill");
  if (s.Skill < 0 || s.Skill > 2) s.Skill = 0;
  s.UseJoker = ReadSetupInt(iniPath, "Joker");
  s.DecayOn = ReadSetupInt(iniPath, "Decay");
  s.DebugOn = ReadSetupInt(iniPath, "Debug");
  s.SortOn = ReadSetupInt(iniPath, "Sort");
  s.ProofOn = ReadSetupInt(iniPath, "Proof");
  return s;
}

bool WriteSettings(const std::string& iniPath, const Settings& settings) {
  const std::array<ProfileEntry, 3> entries{{
      {"Skill", std::to_string(settings.Skill)},
      {"Joker", std::to_string(settings.UseJoker)},
      {"Decay", std::to_string(settings.DecayOn)},
  }};
  return WriteProfileStrings(iniPath, SetupSection, entries);
}

}  // namespace ratoba
