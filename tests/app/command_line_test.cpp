#include "app/command_line.h"

#include <gtest/gtest.h>

namespace ratoba {
namespace {

TEST(CommandLine, ReadsSeedAndDataDirAndRefusesTheRest) {
  const CommandLine ok = ParseCommandLine({"--seed", "4294967295", "--data-dir", "/tmp/x"});
  EXPECT_TRUE(ok.error.empty());
  EXPECT_EQ(ok.seed, 4294967295u);
  EXPECT_EQ(ok.dataDir, "/tmp/x");
  EXPECT_FALSE(ParseCommandLine({}).seed.has_value());
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{{"--seed"},
                                                                                   {"--seed", "-1"},
                                                                                   {"--seed", "12x"},
                                                                                   {"--seed", "4294967296"},
                                                                                   {"--data-dir", ""},
                                                                                   {"-v"}})
    EXPECT_FALSE(ParseCommandLine(bad).error.empty()) << bad[0];
}

TEST(CommandLine, PauseScaleIsANumberFromZeroToOneOrFullLength) {
  const std::pair<const char*, double> cases[] = {{nullptr, 1.0}, {"0", 0.0}, {"0.25", 0.25}, {"1", 1.0},
                                                  {"", 1.0},      {"2", 1.0}, {"-0.5", 1.0},  {"0.5x", 1.0},
                                                  {"fast", 1.0}};
  for (const auto& [text, scale] : cases) EXPECT_DOUBLE_EQ(PauseScaleFrom(text), scale) << (text ? text : "unset");
}

}  // namespace
}  // namespace ratoba
