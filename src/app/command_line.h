// The game program's command line: --seed N and --data-dir DIR.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ratoba {

struct CommandLine {
  std::optional<std::uint32_t> seed;  // the clock seeds the random source when absent
  std::string dataDir;                // overrides the program's folder when not empty
  std::string error;                  // not empty when the line could not be read
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The pace of the table's pauses from the environment variable RATOBA_PAUSE_SCALE (automated
// tests play faster with it): a number from 0 to 1; unset or anything else keeps full length, 1.
double PauseScaleFrom(const char* value);

}  // namespace ratoba
