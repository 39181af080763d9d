// The six settings of section Setup in the settings file.
#pragma once

#include <cstdint>
#include <string>

namespace ratoba {

// Flags are 0 for off and any other value for on; the program itself stores only 0 and -1.
struct Settings {
  std::int32_t Skill = 0;  // 0, 1 or 2; stored and offered, read by nothing in play
  std::int32_t UseJoker = 0;
  std::int32_t DecayOn = 0;
  std::int32_t DebugOn = 0;
  std::int32_t SortOn = 0;
  std::int32_t ProofOn = 0;
};

inline constexpr int FlagOn = -1;
inline constexpr int FlagOff = 0;

// A missing file, section or key gives 0; a Skill outside 0..2 reads as 0. Flags are kept as read.
Settings ReadSettings(const std::string& iniPath);

// Writes Skill, Joker and Decay, in that order, to section Setup; false when the file could not be written.
bool WriteSettings(const std::string& iniPath, const Settings& settings);

// The menu's switch: 0 when the flag was on (any non-zero value), -1 when it was off.
constexpr std::int32_t SwitchFlag(std::int32_t flag) { return flag != 0 ? FlagOff : FlagOn; }

}  // namespace ratoba
