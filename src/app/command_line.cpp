#include "app/command_line.h"

#include <charconv>

namespace ratoba {

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  for (size_t i = 0; i < args.size() && line.error.empty(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--seed" && hasValue) {
      const std::string& text = args[++i];
      std::uint32_t value = 0;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (ec != std::errc() || end != text.data() + text.size())
        line.error = "--seed takes a whole number from 0 to 4294967295";
      else
        line.seed = value;
    } else if (arg == "--data-dir" && hasValue) {
      line.dataDir = args[++i];
      if (line.dataDir.empty()) line.error = "--data-dir takes a folder";
    } else {
      line.error = "unknown argument: " + arg;
    }
  }
  return line;
}

double PauseScaleFrom(const char* value) {
  if (value == nullptr) return 1.0;
  const std::string text(value);
  double scale = 1.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), scale);
  const bool whole = ec == std::errc() && end == text.data() + text.size() && !text.empty();
  return whole && scale >= 0.0 && scale <= 1.0 ? scale : 1.0;
}

}  // namespace ratoba
