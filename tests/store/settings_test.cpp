#include "store/settings.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace ratoba {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(Settings, MissingFileGivesDefaults) {
  TempFolder folder;
  const Settings s = ReadSettings(folder.File("none.INI"));
  EXPECT_EQ(s.Skill, 0);
  EXPECT_EQ(s.UseJoker, 0);
  EXPECT_EQ(s.DecayOn, 0);
  EXPECT_EQ(s.DebugOn, 0);
  EXPECT_EQ(s.SortOn, 0);
  EXPECT_EQ(s.ProofOn, 0);
}

TEST(Settings, ReadsEveryKeyAndKeepsFlagsAsRead) {
  TempFolder folder;
  const std::string path = folder.File("r.INI");
  WriteBytes(path, "[Setup]\nSkill=2\nJoker=1\nDecay=5\nDebug=-1\nSort=-1\nProof=3\n");
  const Settings s = ReadSettings(path);
  EXPECT_EQ(s.Skill, 2);
  EXPECT_EQ(s.UseJoker, 1);
  EXPECT_EQ(s.DecayOn, 5);
  EXPECT_EQ(s.DebugOn, -1);
  EXPECT_EQ(s.SortOn, -1);
  EXPECT_EQ(s.ProofOn, 3);
}

TEST(Settings, SkillOutsideItsRangeReadsZero) {
  TempFolder folder;
  const std::string path = folder.File("r.INI");
  for (const char* skill : {"7", "-1", "3", "99999999999999999999"}) {
    WriteBytes(path, std::string("[Setup]\nSkill=") + skill + "\n");
    EXPECT_EQ(ReadSettings(path).Skill, 0) << skill;
  }
}

TEST(Settings, StrengthReadsZeroWhenMissingOrOutsideItsRange) {
  TempFolder folder;
  const std::string path = folder.File("r.INI");
  const std::pair<const char*, int> cases[] = {{"", 0}, {"Strength=1\n", 1}, {"Strength=2\n", 2},
                                               {"Strength=3\n", 0}, {"Strength=-1\n", 0}, {"strength= 2x\n", 2}};
  for (const auto& [line, strength] : cases) {
    WriteBytes(path, std::string("[Setup]\nSkill=1\n") + line);
    EXPECT_EQ(ReadSettings(path).Strength, strength) << line;
  }
}

TEST(Settings, StrengthIsWrittenAloneAndTheOtherKeysKeepTheirOrder) {
  TempFolder folder;
  const std::string path = folder.File("ratoba.INI");
  ASSERT_TRUE(WriteStrength(path, 2));
  EXPECT_EQ(ReadBytes(path), "[Setup]\nStrength=2\n");
  Settings s = ReadSettings(path);
  EXPECT_EQ(s.Strength, 2);
  s.UseJoker = SwitchFlag(s.UseJoker);
  ASSERT_TRUE(WriteSettings(path, s));
  EXPECT_EQ(ReadBytes(path), "[Setup]\nStrength=2\nSkill=0\nJoker=-1\nDecay=0\n");
  ASSERT_TRUE(WriteStrength(path, 0));
  EXPECT_EQ(ReadBytes(path), "[Setup]\nStrength=0\nSkill=0\nJoker=-1\nDecay=0\n");
}

TEST(Settings, SwitchFlag) {
  EXPECT_EQ(SwitchFlag(0), -1);
  EXPECT_EQ(SwitchFlag(-1), 0);
  EXPECT_EQ(SwitchFlag(1), 0);
  EXPECT_EQ(SwitchFlag(5), 0);
}

TEST(Settings, SwitchingTheJokerCreatesTheFile) {
  TempFolder folder;
  const std::string path = folder.File("ratoba.INI");
  Settings s = ReadSettings(path);
  s.UseJoker = SwitchFlag(s.UseJoker);
  ASSERT_TRUE(WriteSettings(path, s));
  EXPECT_EQ(ReadBytes(path), "[Setup]\nSkill=0\nJoker=-1\nDecay=0\n");
}

TEST(Settings, BadSkillIsCorrectedOnlyByTheNextWrite) {
  TempFolder folder;
  const std::string path = folder.File("ratoba.INI");
  WriteBytes(path, "[Setup]\nSkill=7\nJoker=1\nDebug=-1\n");
  Settings s = ReadSettings(path);
  EXPECT_EQ(ReadBytes(path), "[Setup]\nSkill=7\nJoker=1\nDebug=-1\n");
  s.UseJoker = SwitchFlag(s.UseJoker);
  ASSERT_TRUE(WriteSettings(path, s));
  EXPECT_EQ(ReadBytes(path), "[Setup]\nSkill=0\nJoker=0\nDebug=-1\nDecay=0\n");
  EXPECT_EQ(ReadSettings(path).DebugOn, -1);
}

TEST(Settings, FailingWriteIsReported) {
  TempFolder folder;
  WriteBytes(folder.File("file"), "x");
  EXPECT_FALSE(WriteSettings(folder.File("file/ratoba.INI"), Settings{}));
}

}  // namespace
}  // namespace ratoba
