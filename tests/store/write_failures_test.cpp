// Every writer of the store on a disk that is full, read-only or gone: it says why, and the file that was
// there stays as it was. A write that would make a file too large to read back is refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "small_disk.h"
#include "store/deal_record.h"
#include "store/file_access.h"
#include "store/profile_file.h"
#include "store/score_table.h"
#include "store/settings.h"
#include "temp_folder.h"

namespace ratoba {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

constexpr const char* OldSettings = "[Setup]\nSkill=1\n[Score]\nScore0=5,1,0,12351\nGamer0=Taro\n";
constexpr const char* OldRecord = "[Player]\nPlayer0=0\n";

struct Writer {
  const char* name;
  const char* file;  // in the folder, holding its old contents before the write
  std::function<WriteResult(const std::string& folder)> write;
};

ProgramPaths PathsIn(const std::string& folder) {
  ProgramPaths paths;
  paths.CardFilePath = folder + "/Zcard.CRD";
  paths.CardFilePrefix = folder + "/Zcard.";
  return paths;
}

const Writer Writers[] = {
    {"settings", "ratoba.INI", [](const std::string& f) { return WriteSettings(f + "/ratoba.INI", Settings{}); }},
    {"strength", "ratoba.INI", [](const std::string& f) { return WriteStrength(f + "/ratoba.INI", 2); }},
    {"rules", "ratoba.INI",
     [](const std::string& f) { return WriteRules(f + "/ratoba.INI", LocalRules::All()); }},
    {"scores", "ratoba.INI",
     [](const std::string& f) {
       ScoreTable table;
       return SaveScores(f + "/ratoba.INI", table, ScoreBoard::LocalRules);
     }},
    {"deal record", "Zcard.CRD",
     [](const std::string& f) { return RecordDeal(PathsIn(f), Players{}, Hands{}).Kept(); }},
};

void WriteOldFiles(const std::string& folder) {
  WriteBytes(folder + "/ratoba.INI", OldSettings);
  WriteBytes(folder + "/Zcard.CRD", OldRecord);
}

// One line a writer: its name, why it failed, and whether its file still holds the old bytes.
std::string TryEveryWriter(const std::string& folder) {
  std::string lines;
  for (const Writer& writer : Writers) {
    const WriteResult result = writer.write(folder);
    const std::string old = std::string(writer.file) == "Zcard.CRD" ? OldRecord : OldSettings;
    lines += std::string(writer.name) + ": " + std::string(DescribeWriteError(result.error)) +
             (ReadBytes(folder + "/" + writer.file) == old ? ", kept" : ", changed") + "\n";
  }
  return lines;
}

std::string Expected(WriteError error) {
  std::string lines;
  for (const Writer& writer : Writers)
    lines += std::string(writer.name) + ": " + std::string(DescribeWriteError(error)) + ", kept\n";
  return lines;
}

TEST(WriteFailures, OnAFullOrReadOnlyDiskEveryWriterSaysWhyAndKeepsTheOldFile) {
  const struct {
    testing::SmallDisk disk;
    WriteError error;
  } cases[] = {{testing::SmallDisk::Full, WriteError::DiskFull},
               {testing::SmallDisk::ReadOnly, WriteError::FolderNotWritable}};
  for (const auto& c : cases) {
    const auto answer = testing::OnSmallDisk(c.disk, WriteOldFiles, TryEveryWriter);
    if (!answer) GTEST_SKIP() << "no tmpfs can be mounted here (it needs root)";
    EXPECT_EQ(*answer, Expected(c.error));
  }
}

TEST(WriteFailures, AFolderThatIsAFileIsNoFolder) {
  TempFolder folder;
  WriteBytes(folder.File("file"), "x");
  for (const Writer& writer : Writers) {
    EXPECT_EQ(writer.write(folder.File("file")).error, WriteError::NoFolder) << writer.name;
  }
  EXPECT_EQ(ReadBytes(folder.File("file")), "x");
}

TEST(WriteFailures, ACopyThatCannotBeMadeIsToldEvenWhenTheRecordIsWritten) {
  TempFolder folder;
  WriteBytes(folder.File("Zcard.CRD"), OldRecord);
  std::filesystem::create_directory(folder.File("Zcard.001"));  // where the copy should go
  const DealRecordReport report = RecordDeal(PathsIn(folder.Path()), Players{}, Hands{});
  EXPECT_TRUE(report.Write);
  EXPECT_EQ(report.Kept().error, WriteError::Failed);  // a folder stands in the copy's place
}

// The settings file grows by the line of a new key; the program reads files up to MaxProfileBytes.
TEST(WriteFailures, AFileIsNeverWrittenLargerThanItIsReadBack) {
  TempFolder folder;
  const std::string path = folder.File("ratoba.INI");
  const std::string head = "[Setup]\nSkill=1\n";
  const std::size_t added = std::string("Strength=2\n").size();
  const struct {
    std::size_t size;  // of the file before the write
    WriteError error;
  } cases[] = {{MaxProfileBytes - added, WriteError::None},
               {MaxProfileBytes - added + 1, WriteError::TooLarge},
               {MaxProfileBytes + 1, WriteError::TooLarge}};  // already too large to read
  for (const auto& c : cases) {
    const std::string before = head + std::string(c.size - head.size(), '\n');
    WriteBytes(path, before);
    EXPECT_EQ(WriteStrength(path, 2).error, c.error) << c.size;
    if (c.error == WriteError::None) {
      EXPECT_EQ(ReadWholeFile(path).Bytes.size(), MaxProfileBytes);
      EXPECT_EQ(ReadSettings(path).Strength, 2);  // the next start reads it
    } else {
      EXPECT_EQ(ReadBytes(path), before);
    }
  }
}

TEST(WriteFailures, AFileThatCannotBeReadIsNotOverwritten) {
  TempFolder folder;
  std::filesystem::create_directory(folder.File("ratoba.INI"));
  EXPECT_EQ(WriteStrength(folder.File("ratoba.INI"), 1).error, WriteError::Unreadable);
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("ratoba.INI")));
}

}  // namespace
}  // namespace ratoba
