// The game program's command line: --seed N, --data-dir DIR, --help, --version, and Qt's own options,
// which are left for Qt. Read before any window system is touched, so that it answers without a display.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ratoba {

struct CommandLine {
  enum class Request { Play, Help, Version };
  Request request = Request::Play;
  std::optional<std::uint32_t> seed;  // the clock seeds the random source when absent
  std::string dataDir;                // overrides the program's folder when not empty
  std::string error;                  // not empty when the line could not be read
  std::string platform;               // the value of Qt's -platform, empty when not given
  bool displayNamed = false;          // Qt's -display was given
  std::string display;                // its value
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);

// True when the window system Qt will use is one that needs a display server (X11 or Wayland) and
// nothing names one: neither -display, nor $DISPLAY or $WAYLAND_DISPLAY. getenv answers null when unset.
bool DisplayIsMissing(const CommandLine& line, const std::function<const char*(const char*)>& getenv);

// The pace of the table's pauses from the environment variable RATOBA_PAUSE_SCALE (automated
// tests play faster with it): a number from 0 to 1; unset or anything else keeps full length, 1.
double PauseScaleFrom(const char* value);

}  // namespace ratoba
