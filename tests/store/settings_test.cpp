/*
 * Checks how the settings are read from the [Setup] and [Rules] sections and written back to the
 * same INI file. Reading never fails: a missing or unusable value falls back to a default, and the
 * file is not touched. Writing is split, with WriteSettings, WriteSeats, WriteStrength and
 * WriteRules each changing only its own keys. The tests therefore compare whole files byte by
 * byte, to show that other lines, their order and their line endings stay.
 */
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

// Flags are not reduced to 0 and 1: any number is kept, and code that uses a flag has to test for
// zero or not zero.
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
  // The valid skills are 0 to 2, so 3 is the first value too high. The last text is too long for
  // any integer type and must also end as 0 rather than wrap into the range.
  for (const char* skill : {"7", "-1", "3", "99999999999999999999"}) {
    WriteBytes(path, std::string("[Setup]\nSkill=") + skill + "\n");
    EXPECT_EQ(ReadSettings(path).Skill, 0) << skill;
  }
}

TEST(Settings, StrengthReadsZeroWhenMissingOrOutsideItsRange) {
  TempFolder folder;
  const std::string path = folder.File("r.INI");
  // The last case shows how lenient reading is: the key matches in any letter case, blanks before
  // the number are skipped and text after it is ignored, so "strength= 2x" gives 2.
  const std::pair<const char*, int> cases[] = {{"", 0},
                                               {"Strength=1\n", 1},
                                               {"Strength=2\n", 2},
                                               {"Strength=3\n", 0},
                                               {"Strength=-1\n", 0},
                                               {"strength= 2x\n", 2}};
  for (const auto& [line, strength] : cases) {
    WriteBytes(path, std::string("[Setup]\nSkill=1\n") + line);
    EXPECT_EQ(ReadSettings(path).Strength, strength) << line;
  }
}

// The fallback here is four seats and not zero, so an empty or non-numeric value must be treated
// like one out of range.
TEST(Settings, PlayersReadsFourWhenMissingUnreadableOrOutsideThreeToSix) {
  TempFolder folder;
  const std::string path = folder.File("r.INI");
  const std::pair<const char*, int> cases[] = {{"", 4},           {"Players=3\n", 3}, {"Players=6\n", 6},
                                               {"players= 5\n", 5}, {"Players=2\n", 4}, {"Players=7\n", 4},
                                               {"Players=\n", 4},   {"Players=x\n", 4}, {"Players=-5\n", 4}};
  for (const auto& [line, seats] : cases) {
    WriteBytes(path, std::string("[Setup]\nSkill=1\n") + line);
    EXPECT_EQ(ReadSettings(path).Seats, seats) << line;
  }
}

TEST(Settings, PlayersIsWrittenAloneAndOnlyWhenChosen) {
  TempFolder folder;
  const std::string path = folder.File("w.INI");
  // The file uses CRLF and has a section after [Setup]. Added keys must take the same line ending
  // and go in at the end of [Setup], before [Score].
  WriteBytes(path, "[Setup]\r\nSkill=1\r\n[Score]\r\nScore0=0\r\n");
  Settings s = ReadSettings(path);
  ASSERT_TRUE(WriteSettings(path, s));  // the other settings never write the key
  EXPECT_EQ(ReadBytes(path), "[Setup]\r\nSkill=1\r\nJoker=0\r\nDecay=0\r\n[Score]\r\nScore0=0\r\n");
  ASSERT_TRUE(WriteSeats(path, 5));
  EXPECT_EQ(ReadBytes(path),
            "[Setup]\r\nSkill=1\r\nJoker=0\r\nDecay=0\r\nPlayers=5\r\n[Score]\r\nScore0=0\r\n");
  EXPECT_EQ(ReadSettings(path).Seats, 5);
}

// A key that exists is replaced where it stands, and a missing one is added at the end of the
// section. Strength therefore stays first, both when WriteSettings adds its three keys and when
// Strength is written again.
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

// Switching on stores -1, and any value other than 0 counts as on and switches to 0. A flag read
// as 5 thus does not come back after two switches, but becomes -1.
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
  // WriteSettings writes only Skill, Joker and Decay; the Debug, Sort and Proof flags are read but
  // never added to the file.
  EXPECT_EQ(ReadBytes(path), "[Setup]\nSkill=0\nJoker=-1\nDecay=0\n");
}

TEST(Settings, BadSkillIsCorrectedOnlyByTheNextWrite) {
  TempFolder folder;
  const std::string path = folder.File("ratoba.INI");
  WriteBytes(path, "[Setup]\nSkill=7\nJoker=1\nDebug=-1\n");
  Settings s = ReadSettings(path);
  // The bad skill already reads as 0 in memory, while the file still holds 7 until something is
  // written.
  EXPECT_EQ(ReadBytes(path), "[Setup]\nSkill=7\nJoker=1\nDebug=-1\n");
  s.UseJoker = SwitchFlag(s.UseJoker);
  ASSERT_TRUE(WriteSettings(path, s));
  // Joker was 1 and switches to 0, Debug keeps its line because WriteSettings does not write it,
  // and the missing Decay goes to the end.
  EXPECT_EQ(ReadBytes(path), "[Setup]\nSkill=0\nJoker=0\nDebug=-1\nDecay=0\n");
  EXPECT_EQ(ReadSettings(path).DebugOn, -1);
}

TEST(Settings, RulesAreReadPerKeyMissingOffAndAnyValueButZeroOn) {
  TempFolder folder;
  const std::string path = folder.File("r.INI");
  EXPECT_TRUE(ReadSettings(path).Rules.none());
  // Section and key names match in any letter case. FiveSkip=x has no number and reads as zero, so
  // that rule is off, like SuitLock=0 and the rules without a line.
  WriteBytes(path,
             "[Setup]\nJoker=-1\n[rules]\neightcut=-1\nSuitLock=0\nJackBack=1\nUpheaval= 5\nFiveSkip=x\n");
  const LocalRules rules = ReadSettings(path).Rules;
  LocalRules expected;
  for (LocalRule rule : {LocalRule::EightCut, LocalRule::JackBack, LocalRule::Upheaval})
    expected.set(rule, true);
  EXPECT_EQ(rules, expected);
}

TEST(Settings, RulesAreWrittenInTheirOwnSectionAndLeaveEveryOtherLine) {
  TempFolder folder;
  const std::string path = folder.File("ratoba.INI");
  const std::string before = "; kept\r\n[Setup]\r\nSkill=0\r\nJoker=-1\r\n[Score]\r\nScore0=1,2,0,12348\r\n";
  WriteBytes(path, before);
  LocalRules rules;
  rules.set(LocalRule::SuitLock, true);
  rules.set(LocalRule::Upheaval, true);
  ASSERT_TRUE(WriteRules(path, rules));
  // Every rule gets a line, with 0 for off and -1 for on, so the file also lists the rules that
  // are not chosen. The new section takes over the CRLF of the lines before it.
  EXPECT_EQ(ReadBytes(path), before +
                                 "[Rules]\r\nEightCut=0\r\nSuitLock=-1\r\nSpadeThree=0\r\nJackBack=0\r\n"
                                 "FiveSkip=0\r\nNineReverse=0\r\nTenDiscard=0\r\nFiveRevolution=0\r\n"
                                 "SequenceRevolution=0\r\nForbiddenFinish=0\r\nUpheaval=-1\r\n");
  EXPECT_EQ(ReadSettings(path).Rules, rules);
  // The second write finds the section already there and must update it without moving the text in
  // front.
  ASSERT_TRUE(WriteRules(path, LocalRules::All()));
  EXPECT_EQ(ReadSettings(path).Rules, LocalRules::All());
  EXPECT_EQ(ReadBytes(path).substr(0, before.size()), before);
}

// RulesInForce leaves the stored choice as it is and drops SpadeThree from its answer while the
// joker is off. Switching the joker on brings the rule back without choosing it again.
TEST(Settings, SpadeThreeIsInForceOnlyWithTheJoker) {
  Settings s;
  s.Rules = LocalRules::All();
  LocalRules withoutSpadeThree = LocalRules::All();
  withoutSpadeThree.set(LocalRule::SpadeThree, false);
  EXPECT_EQ(RulesInForce(s), withoutSpadeThree);
  s.UseJoker = 1;
  EXPECT_EQ(RulesInForce(s), LocalRules::All());
}

TEST(Settings, FailingWriteIsReported) {
  TempFolder folder;
  // The parent of the target path is a regular file, so no settings file can be created below it.
  WriteBytes(folder.File("file"), "x");
  EXPECT_FALSE(WriteSettings(folder.File("file/ratoba.INI"), Settings{}));
}

}  // namespace
}  // namespace ratoba
