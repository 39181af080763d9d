// Reading and writing the settings in section Setup of the settings file.
#pragma once

#include <cstdint>
#include <string>

#include "core/settings.h"

namespace ratoba {

// A missing file, section or key gives 0; a Skill or Strength outside 0..2 reads as 0. Flags are
// kept as read.
Settings ReadSettings(const std::string& iniPath);

// Writes Skill, Joker and Decay, in that order, to section Setup; false when the file could not be written.
bool WriteSettings(const std::string& iniPath, const Settings& settings);

// Writes Strength alone to section Setup; false when the file could not be written.
bool WriteStrength(const std::string& iniPath, int strength);

}  // namespace ratoba
