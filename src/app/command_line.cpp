/*
 * Turns the program's arguments into a CommandLine and reads what the environment adds to it.
 * ParseCommandLine walks the arguments once, tries the game's own options first and then asks
 * QtOptionName whether the argument is Qt's. Of Qt's options it keeps only the platform and the
 * display, which DisplayIsMissing later weighs against the environment variables.
 */
#include "app/command_line.h"

#include <array>
#include <charconv>
#include <string_view>

namespace ratoba {
namespace {

// Qt's own options (QGuiApplication, QApplication and the X11 plugin), with or without a value. Qt also
// takes them with two dashes, and some as -name=value.
struct QtOption {
  std::string_view name;
  bool takesValue;
};
constexpr std::array<QtOption, 21> QtOptions{{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"session", true},
    {"display", true},
    {"name", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
    {"testability", false},
}};

// The option's name without its leading dashes, or empty when arg is not a Qt option.
std::string_view QtOptionName(std::string_view arg) {
  // A lone dash or a plain word is no option; a bare "--" leaves an empty name, which matches
  // nothing below.
  if (arg.size() < 2 || arg[0] != '-') return {};
  std::string_view name = arg.substr(arg[1] == '-' ? 2 : 1);
  // This name is not in QtOptions, so TakesSeparateValue answers false for it and the next
  // argument is not swallowed.
  if (name.substr(0, name.find('=')) == "qmljsdebugger") return "qmljsdebugger";
  for (const QtOption& option : QtOptions) {
    // An option without a value must match whole: "-platform=xcb" is taken as platform, but
    // "-sync=1" is not taken as sync.
    if (name == option.name || (option.takesValue && name.substr(0, name.find('=')) == option.name))
      return option.name;
  }
  return {};
}

bool TakesSeparateValue(std::string_view arg, std::string_view name) {
  if (arg.find('=') != std::string_view::npos) return false;
  for (const QtOption& option : QtOptions)
    if (option.name == name) return option.takesValue;
  return false;
}

std::string ValueAfterEquals(std::string_view arg) {
  const auto equals = arg.find('=');
  return equals == std::string_view::npos ? std::string() : std::string(arg.substr(equals + 1));
}

std::optional<std::uint32_t> ReadSeed(const std::string& text) {
  std::uint32_t value = 0;
  // For an unsigned type from_chars accepts no sign or leading space, and reports 4294967296 as
  // out of range. "12x" stops at the x, so the end test refuses it.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  // Reading stops at the first error, help or version, so in "--help --bogus" the second argument
  // is never looked at.
  for (size_t i = 0; i < args.size() && line.error.empty() && line.request == CommandLine::Request::Play;
       ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--help" || arg == "-h") {
      line.request = CommandLine::Request::Help;
    } else if (arg == "--version") {
      line.request = CommandLine::Request::Version;
    } else if (arg == "--seed" || arg == "--data-dir") {
      if (!hasValue) {
        line.error = arg + " needs a value";
      } else if (arg == "--seed") {
        // Stepping i here keeps the value from being read as an option on the next round.
        line.seed = ReadSeed(args[++i]);
        if (!line.seed) line.error = "--seed takes a whole number from 0 to 4294967295";
      } else {
        line.dataDir = args[++i];
        if (line.dataDir.empty()) line.error = "--data-dir takes a folder";
      }
    } else if (const std::string_view qt = QtOptionName(arg); !qt.empty()) {
      std::string value = ValueAfterEquals(arg);
      if (TakesSeparateValue(arg, qt)) {
        if (!hasValue) {
          line.error = arg + " needs a value";
          break;
        }
        value = args[++i];
      }
      if (qt == "platform") line.platform = value;
      if (qt == "display") {
        line.displayNamed = true;
        line.display = value;
      }
    } else {
      line.error = "unknown option: " + arg;
    }
  }
  return line;
}

bool DisplayIsMissing(const CommandLine& line, const std::function<const char*(const char*)>& getenv) {
  const auto set = [&](const char* name) {
    const char* value = getenv(name);
    return value != nullptr && value[0] != '\0';
  };
  // The command line's platform wins; QT_QPA_PLATFORM counts only when the line gave none.
  std::string platform = line.platform;
  if (platform.empty() && set("QT_QPA_PLATFORM")) platform = getenv("QT_QPA_PLATFORM");
  // The first of a ;-separated list is tried first; its own arguments follow a colon.
  platform = platform.substr(0, platform.find_first_of(";:"));
  // The prefix test also takes names such as "wayland-egl", while "offscreen" needs no server.
  const bool needsServer = platform.empty() || platform == "xcb" || platform.rfind("wayland", 0) == 0;
  return needsServer && !line.displayNamed && !set("DISPLAY") && !set("WAYLAND_DISPLAY");
}

double PauseScaleFrom(const char* value) {
  if (value == nullptr) return 1.0;
  const std::string text(value);
  double scale = 1.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), scale);
  const bool whole = ec == std::errc() && end == text.data() + text.size() && !text.empty();
  // "0.5" gives 0.5 and "2" gives 1. from_chars also reads "nan", which fails both comparisons and
  // so gives 1.
  return whole && scale >= 0.0 && scale <= 1.0 ? scale : 1.0;
}

}  // namespace ratoba
