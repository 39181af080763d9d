/*
 * Checks how the program's arguments become a CommandLine record, and what is then decided from
 * that record and the environment. ParseCommandLine sorts the program's own options from Qt's and
 * reports a refusal as text in the error field. DisplayIsMissing takes the parsed record with a
 * lookup function, so the cases supply their own variables and the real environment plays no part.
 * PauseScaleFrom is checked apart from these, on plain text.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <map>

namespace ratoba {
namespace {

using Request = CommandLine::Request;

TEST(CommandLine, ReadsSeedAndDataDirAndRefusesTheRest) {
  // 4294967295 is the largest 32-bit value and is accepted; the refused list below holds the next
  // number up.
  const CommandLine ok = ParseCommandLine({"--seed", "4294967295", "--data-dir", "/tmp/x"});
  EXPECT_TRUE(ok.error.empty());
  EXPECT_EQ(ok.request, Request::Play);
  EXPECT_EQ(ok.seed, 4294967295u);
  EXPECT_EQ(ok.dataDir, "/tmp/x");
  // Without the option the seed stays unset, which a caller can tell apart from a seed of 0.
  EXPECT_FALSE(ParseCommandLine({}).seed.has_value());
  // An option without its value is refused, Qt's included, and so is an empty data directory.
  // "-platforms" shows that a Qt option must match by its whole name, not by its beginning. Each
  // row needs at least one argument, as the failure message prints the first.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{{"--seed"},
                                                                                   {"--seed", "-1"},
                                                                                   {"--seed", "12x"},
                                                                                   {"--seed", "4294967296"},
                                                                                   {"--data-dir", ""},
                                                                                   {"--data-dir"},
                                                                                   {"-v"},
                                                                                   {"--platform"},
                                                                                   {"-style"},
                                                                                   {"seed"},
                                                                                   {"-platforms", "x"}})
    EXPECT_FALSE(ParseCommandLine(bad).error.empty()) << bad[0];
}

TEST(CommandLine, HelpAndVersionAnswerWhereTheyStand) {
  struct Case {
    std::vector<std::string> args;
    Request request;
    bool error;
  };
  // Arguments are read from left to right, and the first help, version or error settles the
  // result. So "--bogus" before "--help" is an error and the request stays Play, while the other
  // order gives help without an error.
  const Case cases[] = {
      {{"--help"}, Request::Help, false},
      {{"-h"}, Request::Help, false},
      {{"--version"}, Request::Version, false},
      {{"--seed", "3", "--version"}, Request::Version, false},
      {{"--help", "--bogus"}, Request::Help, false},  // read no further
      {{"--bogus", "--help"}, Request::Play, true},
      {{"-help"}, Request::Play, true},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.request, c.request) << c.args[0];
    EXPECT_EQ(!line.error.empty(), c.error) << c.args[0];
  }
}

TEST(CommandLine, LeavesQtsOptionsAndTheirValuesToQt) {
  // Qt's options come with one dash or two, and with the value after "=" or as the next argument.
  // "-reverse" takes no value, so the "--seed" after it is still the program's own.
  // "-qwindowtitle" does take one: if its value were not skipped, the second "--seed" would try to
  // read the debugger option as a number.
  const CommandLine line = ParseCommandLine({"-platform", "offscreen", "--style=fusion", "-reverse", "--seed",
                                             "9", "-stylesheet", "a.qss", "--display", ":3", "-qwindowtitle",
                                             "--seed", "-qmljsdebugger=port:1234"});
  EXPECT_TRUE(line.error.empty()) << line.error;
  EXPECT_EQ(line.platform, "offscreen");
  EXPECT_TRUE(line.displayNamed);
  EXPECT_EQ(line.seed, 9u);  // the second --seed was the window title
  EXPECT_EQ(ParseCommandLine({"--platform=minimal"}).platform, "minimal");
}

TEST(CommandLine, ADisplayIsMissingOnlyForAWindowSystemWithNoServerNamed) {
  struct Case {
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    bool missing;
  };
  // The platform comes from the option first, then from QT_QPA_PLATFORM. In a list such as
  // "xcb;offscreen" the fallback does not save the day: a display is still needed. Settings after
  // a colon, as in the vnc case, do not hide the platform's name. An empty DISPLAY counts as none.
  const Case cases[] = {
      {{}, {}, true},
      {{}, {{"DISPLAY", ""}}, true},
      {{}, {{"DISPLAY", ":0"}}, false},
      {{}, {{"WAYLAND_DISPLAY", "wayland-0"}}, false},
      {{"-display", ":1"}, {}, false},
      {{"-platform", "offscreen"}, {}, false},
      {{"-platform", "xcb"}, {}, true},
      {{"-platform", "wayland-egl"}, {}, true},
      {{}, {{"QT_QPA_PLATFORM", "offscreen"}}, false},
      {{}, {{"QT_QPA_PLATFORM", "xcb;offscreen"}}, true},
      {{}, {{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, false},
      {{"-platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, true},  // the option wins
  };
  for (const Case& c : cases) {
    // Like the C function, it answers null for an unset variable, which differs from one set to
    // empty text. The pointer stays good because the case's map outlives the call.
    const auto getenv = [&](const char* name) -> const char* {
      const auto found = c.env.find(name);
      return found == c.env.end() ? nullptr : found->second.c_str();
    };
    // The message reads two arguments whenever there are any, so a case must have none or at least
    // two.
    EXPECT_EQ(DisplayIsMissing(ParseCommandLine(c.args), getenv), c.missing)
        << (c.args.empty() ? "" : c.args[0] + " " + c.args[1]) << " env " << c.env.size();
  }
}

TEST(CommandLine, PauseScaleIsANumberFromZeroToOneOrFullLength) {
  // A value out of range is not clamped to the nearest end: "-0.5" gives 1, not 0. Text after the
  // number spoils it as well, so "0.5x" gives 1 and not 0.5.
  const std::pair<const char*, double> cases[] = {{nullptr, 1.0}, {"0", 0.0}, {"0.25", 0.25}, {"1", 1.0},
                                                  {"", 1.0},      {"2", 1.0}, {"-0.5", 1.0},  {"0.5x", 1.0},
                                                  {"fast", 1.0}};
  // Null stands for an unset variable and must not be streamed as text, so the message names it
  // instead.
  for (const auto& [text, scale] : cases) EXPECT_DOUBLE_EQ(PauseScaleFrom(text), scale) << (text ? text : "unset");
}

}  // namespace
}  // namespace ratoba
