/*
 * Checks the reading and writing of a text file of bracketed sections and key=value lines, mostly
 * by working on real files in a temporary folder. A typical test puts exact bytes on disk, then
 * reads them back through ProfileReader or ReadProfileString, or changes them through WriteOne and
 * compares the raw bytes, so layout counts as much as values. The last tests stop a writer midway
 * to see what stays in the folder, and measure how much memory a read takes.
 */
#include "store/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>

#include "store/file_access.h"
#include "store/text_encoding.h"
#include "temp_folder.h"

namespace ratoba {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Wraps one key and value as a span of length one over a local entry, so the span is good only for
// the duration of the call.
WriteResult WriteOne(const std::string& path, std::string_view section, std::string_view key, std::string_view value) {
  const ProfileEntry entry{std::string(key), std::string(value)};
  return WriteProfileStrings(path, section, std::span(&entry, 1));
}

TEST(ParseProfileInt, ReadsLeadingSignedDigits) {
  struct Case {
    const char* value;
    int expected;
  };
  const Case cases[] = {
      {"12", 12},
      {"  -7", -7},
      {"\t3", 3},
      {"42abc", 42},
      {"5 6", 5},
      {"abc", 0},  // present but without digits
      {"-", 0},
      {"+5", 0},  // only a minus sign is read
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"123456789012345678901234567890", INT_MAX},  // clamped, so a huge flag stays on
      {"-123456789012345678901234567890", INT_MIN},
  };
  // The default 99 is none of the expected numbers, so a wrong fall back to it shows up as a
  // failure.
  for (const Case& c : cases) EXPECT_EQ(ParseProfileInt(c.value, 99), c.expected) << c.value;
  // Only an empty or all-blank value takes the default; text without digits, such as "abc" above,
  // counts as 0.
  EXPECT_EQ(ParseProfileInt("", 99), 99);
  EXPECT_EQ(ParseProfileInt("   ", 99), 99);
}

class ProfileFile : public ::testing::Test {
 protected:
  // Must stay declared before path, whose initialiser calls folder.File; members are initialised
  // in order of declaration.
  TempFolder folder;
  std::string path = folder.File("test.INI");
};

TEST_F(ProfileFile, NamesMatchWithoutCaseAndBlanksAreIgnored) {
  WriteBytes(path, "[ setup ]\n  SKILL  =  2  \nname = 山田 太郎 \n");
  EXPECT_EQ(ProfileReader(path).Int("Setup", "Skill", 0), 2);
  // Blanks are dropped around the section, key and value, but the one inside the value stays.
  EXPECT_EQ(ReadProfileString(path, "SETUP", "Name", "", 200), "山田 太郎");
  EXPECT_EQ(ProfileReader(path).Int("Setup", "Missing", 7), 7);
  EXPECT_EQ(ProfileReader(path).Int("Other", "Skill", 7), 7);
}

TEST_F(ProfileFile, EmptyValueGivesIntDefaultButEmptyString) {
  WriteBytes(path, "[S]\nA=\n");
  EXPECT_EQ(ProfileReader(path).Int("S", "A", 5), 5);
  EXPECT_EQ(ReadProfileString(path, "S", "A", "dflt", 100), "");
  EXPECT_EQ(ReadProfileString(path, "S", "B", "dflt", 100), "dflt");
  // Find tells a missing key apart by nullopt, where ReadProfileString would give the caller's
  // default.
  EXPECT_EQ(ProfileReader(path).Find("S", "B", 100), std::nullopt);
}

TEST_F(ProfileFile, OddLinesAreIgnored) {
  // A key before any section, a line without "=", binary bytes and a NUL inside a value.
  std::string bytes = "Skill=9\n[S]\njust words\n\x01\xff\xfe=\x02\nA=1";
  // Added on its own because a "\0" followed by "23" in one literal would be read as the octal
  // escape \023.
  bytes += '\0';
  bytes += "23\nB=x\n";
  WriteBytes(path, bytes);
  // Skill=9 stands before the first section header, so it belongs to no section and the default
  // comes back.
  EXPECT_EQ(ProfileReader(path).Int("S", "Skill", -1), -1);
  EXPECT_EQ(ReadProfileString(path, "S", "A", "", 100), "1");  // the value ends at the NUL
  EXPECT_EQ(ReadProfileString(path, "S", "B", "", 100), "x");
  EXPECT_EQ(ReadProfileString(path, "S", "just words", "none", 100), "none");
}

TEST_F(ProfileFile, MegabyteLineIsReadAndCutByTheBuffer) {
  WriteBytes(path, "[S]\nLong=" + std::string(1 << 20, 'x') + "\nAfter=3\n");
  // The size counts one byte for a terminator, as in a C buffer, so 200 leaves room for 199
  // characters.
  EXPECT_EQ(ReadProfileString(path, "S", "Long", "", 200), std::string(199, 'x'));
  EXPECT_EQ(ProfileReader(path).Int("S", "After", 0), 3);
  ASSERT_TRUE(WriteOne(path, "S", "After", "4"));
  // Rewriting another key must carry the long line over whole, so this read uses a buffer larger
  // than the value.
  EXPECT_EQ(ReadProfileString(path, "S", "Long", "", 2 << 20).size(), 1u << 20);
}

TEST_F(ProfileFile, BufferCutsAtCharacterBoundary) {
  WriteBytes(path, "[S]\nName=ラトバ\n");  // three characters of three bytes each
  EXPECT_EQ(ReadProfileString(path, "S", "Name", "", 10), "ラトバ");
  // Size 9 leaves 8 bytes, which would split the third character, so the cut falls back to 6
  // bytes, two characters.
  EXPECT_EQ(ReadProfileString(path, "S", "Name", "", 9), "ラト");
  EXPECT_EQ(ReadProfileString(path, "S", "Name", "", 6), "ラ");
  EXPECT_EQ(ReadProfileString(path, "S", "Name", "", 3), "");
  EXPECT_EQ(ReadProfileString(path, "S", "Name", "", 0), "");
  // The default is cut by the same rule: size 5 leaves 4 bytes, room for one character of three.
  EXPECT_EQ(ReadProfileString(path, "S", "None", "ラトバ", 5), "ラ");
}

TEST_F(ProfileFile, ShiftJisValueIsDecoded) {
  WriteBytes(path, "[S]\nName=\x83\x89\x83\x67\x83\x6f\nYamada=\x8e\x52\x93\x63\r\n");
  EXPECT_EQ(ReadProfileString(path, "S", "Name", "", 200), "ラトバ");
  EXPECT_EQ(ReadProfileString(path, "S", "Yamada", "", 200), "山田");
  // A byte that is neither UTF-8 nor Shift-JIS becomes U+FFFD rather than breaking the text.
  const std::string decoded = DecodeShiftJis(
      "A\x80"
      "B\x83");
  // The input is two adjacent literals because \x80B would be taken as a single hex escape. It
  // ends in \x83, a lead byte with no second byte after it.
  EXPECT_TRUE(IsValidUtf8(decoded));
  EXPECT_EQ(decoded.substr(0, 1), "A");
}

TEST_F(ProfileFile, MissingFileAndFolderInItsPlace) {
  EXPECT_EQ(ProfileReader(path).Int("S", "A", 3), 3);
  std::filesystem::create_directory(path);
  EXPECT_EQ(ProfileReader(path).Int("S", "A", 3), 3);
  EXPECT_EQ(ReadProfileString(path, "S", "A", "d", 10), "d");
  // A folder at the path makes the write fail; it must be neither removed nor replaced.
  EXPECT_FALSE(WriteOne(path, "S", "A", "1"));
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(ProfileFile, NamedPipeInItsPlaceIsRefusedWithoutWaiting) {
  // No process holds the other end of this pipe, so an ordinary blocking open would hang the test
  // instead of failing it.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(ProfileReader(path).Int("S", "A", 3), 3);
  EXPECT_FALSE(WriteOne(path, "S", "A", "1"));
}

TEST_F(ProfileFile, WriteCreatesTheFile) {
  ASSERT_TRUE(WriteOne(path, "Setup", "Skill", "0"));
  EXPECT_EQ(ReadBytes(path), "[Setup]\nSkill=0\n");
}

TEST_F(ProfileFile, WriteReplacesTheLineWhereItStands) {
  const std::string before =
      "; my notes\n[Other]\nskill=5\n\n[SETUP]\n  skill = 1 ; old\nJoker=0\n\n[Score]\nX=1";
  WriteBytes(path, before);
  ASSERT_TRUE(WriteOne(path, "Setup", "Skill", "2"));
  // The whole line is replaced: indentation, old spelling of the key and the trailing "; old" go.
  // The skill under [Other] is untouched, and the last line still has no ending.
  EXPECT_EQ(ReadBytes(path), "; my notes\n[Other]\nskill=5\n\n[SETUP]\nSkill=2\nJoker=0\n\n[Score]\nX=1");
}

TEST_F(ProfileFile, WriteAddsKeyAtTheEndOfItsSection) {
  WriteBytes(path, "[Setup]\nSkill=0\n\n[Score]\nScore0=1\n");
  ASSERT_TRUE(WriteOne(path, "setup", "Decay", "-1"));
  // The new key goes after the last line with content, ahead of the blank line that separates the
  // sections.
  EXPECT_EQ(ReadBytes(path), "[Setup]\nSkill=0\nDecay=-1\n\n[Score]\nScore0=1\n");
}

TEST_F(ProfileFile, WriteAddsSectionAtTheEnd) {
  WriteBytes(path, "[Setup]\nSkill=0");  // last line without an ending
  ASSERT_TRUE(WriteOne(path, "Score", "Gamer0", "名前"));
  // The unfinished last line is given its ending first; otherwise the header would run on as
  // "Skill=0[Score]".
  EXPECT_EQ(ReadBytes(path), "[Setup]\nSkill=0\n[Score]\nGamer0=名前\n");
}

TEST_F(ProfileFile, CrlfFileKeepsItsLineEndings) {
  WriteBytes(path, "[Setup]\r\nSkill=1\r\nJoker=0\r\n");
  EXPECT_EQ(ProfileReader(path).Int("Setup", "Skill", 0), 1);
  EXPECT_EQ(ProfileReader(path).Int("Setup", "Joker", 5), 0);
  // The three writes cover a replaced line, an added key and an added section, each of which has
  // to pick up \r\n from the file.
  ASSERT_TRUE(WriteOne(path, "Setup", "Joker", "-1"));
  ASSERT_TRUE(WriteOne(path, "Setup", "Decay", "0"));
  ASSERT_TRUE(WriteOne(path, "Player", "Player0", "1,2"));
  EXPECT_EQ(ReadBytes(path), "[Setup]\r\nSkill=1\r\nJoker=-1\r\nDecay=0\r\n[Player]\r\nPlayer0=1,2\r\n");
}

TEST_F(ProfileFile, ByteOrderMarkDoesNotHideTheFirstSection) {
  WriteBytes(path, "\xEF\xBB\xBF[Setup]\nSkill=2\n");
  EXPECT_EQ(ProfileReader(path).Int("Setup", "Skill", 0), 2);
  ASSERT_TRUE(WriteOne(path, "Setup", "Skill", "1"));
  EXPECT_EQ(ReadBytes(path), "\xEF\xBB\xBF[Setup]\nSkill=1\n");
}

TEST_F(ProfileFile, WriteRefusesWhatWouldBreakTheLayout) {
  WriteBytes(path, "[S]\nA=1\n");
  // Written as it stands, this value would end its line and open a section of its own.
  EXPECT_FALSE(WriteOne(path, "S", "A", "1\n[Evil]\nB=2"));
  // The explicit length 3 keeps the NUL and the "y" in the string; without it the value would be a
  // plain "x".
  EXPECT_FALSE(WriteOne(path, "S", "A", std::string("x\0y", 3)));
  EXPECT_FALSE(WriteOne(path, "S", "A=B", "1"));
  EXPECT_FALSE(WriteOne(path, "S", "", "1"));
  EXPECT_FALSE(WriteOne(path, "S]x", "A", "1"));
  // Blanks around names are dropped on reading, so a name with an outer blank could not be found
  // again as written.
  EXPECT_FALSE(WriteOne(path, " S", "A", "1"));
  EXPECT_FALSE(WriteOne(path, "S", "A ", "1"));
  EXPECT_FALSE(WriteOne(path, "S", "[A", "1"));
  EXPECT_EQ(ReadBytes(path), "[S]\nA=1\n");
}

TEST_F(ProfileFile, WriteIntoMissingFolderFails) {
  WriteBytes(folder.File("plain"), "not a folder");
  EXPECT_FALSE(WriteOne(folder.File("plain/test.INI"), "S", "A", "1"));
  EXPECT_FALSE(WriteOne(folder.File("nowhere/test.INI"), "S", "A", "1"));
}

TEST_F(ProfileFile, SeveralKeysGoInOneRewriteInOrder) {
  const ProfileEntry entries[] = {{"B", "2"}, {"A", "1"}, {"B", "3"}};
  ASSERT_TRUE(WriteProfileStrings(path, "S", entries));
  // A repeated key keeps the place of its first entry and takes the value of its last: B=2 is
  // added, A=1 follows, then B=3 replaces the first line.
  EXPECT_EQ(ReadBytes(path), "[S]\nB=3\nA=1\n");
}

TEST_F(ProfileFile, SuccessfulWriteLeavesNoTemporaryFile) {
  ASSERT_TRUE(WriteOne(path, "S", "A", "1"));
  ASSERT_TRUE(WriteOne(path, "S", "A", "2"));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST_F(ProfileFile, WriteFollowsALinkAndKeepsPermissions) {
  const std::string real = folder.File("real.INI");
  WriteBytes(real, "[S]\nA=1\n");
  std::filesystem::permissions(real,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::create_symlink(real, path);
  ASSERT_TRUE(WriteOne(path, "S", "A", "2"));
  // A rename onto path itself would put a plain file where the link was and leave real.INI with
  // the old value.
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  EXPECT_EQ(ReadBytes(real), "[S]\nA=2\n");
  EXPECT_EQ(std::filesystem::status(real).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The writer is killed after its temporary file is complete but before the rename: the old file
// must still be whole.
TEST_F(ProfileFile, WriterKilledBeforeRenameLeavesOldFileWhole) {
  const std::string before = "[Setup]\nSkill=1\nJoker=0\nDecay=0\n";
  WriteBytes(path, before);
  // The assertion matters because a writer that never reached the hook would make the unchanged
  // file below prove nothing.
  ASSERT_TRUE(testing::StopWriterBeforeRename([&] { WriteOne(path, "Setup", "Joker", "-1"); }))
      << "the hook did not run";
  EXPECT_EQ(ReadBytes(path), before);
}

// Writers killed before their rename, again and again, leave at most one temporary of the file, and the
// next write that completes leaves none. Files of the player that only look like temporaries stay.
TEST_F(ProfileFile, KilledWritersLeaveAtMostOneTemporary) {
  const std::string before = "[Setup]\nSkill=1\n";
  WriteBytes(path, before);
  const std::string ours = "test\\.INI\\.tmp-[A-Za-z0-9]{6}";
  // Each name misses the pattern in one way: five or seven characters, an underscore, a further
  // suffix, another file's name, or nothing after the dash.
  const std::string lookalikes[] = {"test.INI.tmp-abc12",      "test.INI.tmp-abc1234", "test.INI.tmp-ab_d12",
                                    "test.INI.tmp-ABCDEF.bak", "other.INI.tmp-ABCDEF", "test.INI.tmp-"};
  for (const std::string& name : lookalikes) WriteBytes(folder.File(name), name);
  // This folder and the link below do match the pattern by name, so only their type sets them
  // apart from a leftover temporary.
  std::filesystem::create_directory(folder.File("test.INI.tmp-FOLDER"));
  std::filesystem::create_symlink(folder.File("other.INI.tmp-ABCDEF"), folder.File("test.INI.tmp-LINKED"));
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(testing::StopWriterBeforeRename(
        [&] { WriteOne(path, "Setup", "Joker", std::to_string(i)); }));
    // Without clearing by later writers, the count would grow by one each round and reach 30.
    ASSERT_EQ(testing::CountFiles(folder.Path(), ours), 1) << "after kill " << i;
  }
  EXPECT_EQ(ReadBytes(path), before);
  ASSERT_TRUE(WriteOne(path, "Setup", "Joker", "-1"));
  EXPECT_EQ(testing::CountFiles(folder.Path(), ours), 0);
  for (const std::string& name : lookalikes) EXPECT_EQ(ReadBytes(folder.File(name)), name) << name;
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("test.INI.tmp-FOLDER")));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("test.INI.tmp-LINKED")));
}

// The peak resident size grows by this much while run runs, in KiB; -1 when the system cannot say.
long PeakGrowthKib(const std::function<void()>& run) {
  const auto status = [](const std::string& field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
      // stol skips the blanks before the number and stops at the unit after it.
      if (line.starts_with(field)) return std::stol(line.substr(field.size()));
    }
    return -1L;
  };
  // The unnamed stream is destroyed at the end of this statement, which flushes the write before
  // the status is read.
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from the present size
  const long before = status("VmRSS:");
  // A peak still more than 1 MiB above the present size means the reset did not take effect, and
  // the difference would be meaningless.
  if (before < 0 || status("VmHWM:") > before + 1024) return -1;
  run();
  return status("VmHWM:") - before;
}

// A file within the size limit that is nearly all blank lines reads in memory of the order of its size.
TEST_F(ProfileFile, MillionsOfBlankLinesReadInMemoryOfTheFileSize) {
  std::string bytes = "[Setup]\nSkill=2\n" + std::string(15'000'000, '\n') + "Joker=-1\n";
  WriteBytes(path, bytes);
  bytes = {};
  int skill = 0, joker = 0;
  const long growth = PeakGrowthKib([&] {
    // The reader is built inside the measured call so that loading the file counts; the peak keeps
    // its memory even after it is freed.
    const ProfileReader file(path);
    skill = file.Int("Setup", "Skill", 0);
    joker = file.Int("Setup", "Joker", 0);
  });
  // The values are checked before the possible skip, so they are tested even where memory cannot
  // be measured.
  EXPECT_EQ(skill, 2);
  EXPECT_EQ(joker, -1);
  if (growth < 0) GTEST_SKIP() << "the peak resident size cannot be reset here";
  // 200 MiB over 15 million lines is about 14 bytes a line, so even a 16-byte record kept for each
  // blank line would go over.
  EXPECT_LT(growth, 200 * 1024) << "KiB";
}

}  // namespace
}  // namespace ratoba
