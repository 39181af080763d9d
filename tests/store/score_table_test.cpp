/*
 * Pins down the high-score table, from its check value and number format to the exact lines it
 * leaves in the INI file. The saving tests compare raw bytes as well as what a fresh load returns,
 * so a changed layout fails even if it still reads back. Placing a score takes two steps in order:
 * PlaceCandidate shifts the table in memory and answers an index, then ConfirmName uses that index
 * to store the name and write the file. Each test that touches the disk has its own temporary
 * folder, so no state passes between tests.
 */
#include "store/score_table.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/texts.h"
#include "store/numbers.h"
#include "temp_folder.h"

namespace ratoba {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

const std::string DefaultName(texts::DefaultPlayerName);

// A table whose entries have the given points (highest first), named A, B, C, …
ScoreTable TableWithPoints(std::initializer_list<int> points) {
  ScoreTable table;
  // Entries beyond the given points stay as cleared, with zero points and the default name. The
  // list may hold ten points at most, one for each entry of the table.
  ClearScores(table);
  int i = 0;
  for (int p : points) {
    table[static_cast<std::size_t>(i)].FinalPoints = p;
    // Each given entry gets its own number of hands (1, 2, 3, …), so a row that moves without its
    // hands is noticed. The check value is left alone here, because SaveScores fills it in.
    table[static_cast<std::size_t>(i)].HandsPlayed = i + 1;
    table[static_cast<std::size_t>(i)].PlayerName = std::string(1, static_cast<char>('A' + i));
    ++i;
  }
  return table;
}

// Packs the order of a table into one string, a character for each entry, with "_" for an empty
// name such as a newly placed row has. Only the first byte of a name is taken, which suits the
// ASCII letters from TableWithPoints but would split a Japanese name.
std::string Names(const ScoreTable& table) {
  std::string names;
  for (const ScoreEntry& e : table) names += e.PlayerName.empty() ? "_" : e.PlayerName.substr(0, 1);
  return names;
}

// The points, the hands and the third number are added, the remainder by 99991 is taken and 12345
// is added. A negative sum keeps its sign: -200 + 3 = -197 gives 12148. A sum of exactly 99991
// leaves 0 and so gives the bare offset.
TEST(ScoreCheckValue, SumModulusWithTheSumsSignPlusOffset) {
  EXPECT_EQ(ScoreCheckValue({100, 5, 0, 0, ""}), 105 + 12345);
  EXPECT_EQ(ScoreCheckValue({-200, 3, 0, 0, ""}), -197 + 12345);
  EXPECT_EQ(ScoreCheckValue({99991, 0, 0, 0, ""}), 12345);
  // Three times INT_MAX is 6442450941, which no int can hold, so the sum needs a wider type before
  // the remainder is taken. The remainder is 30811 and the check value 43156.
  EXPECT_EQ(ScoreCheckValue({INT_MAX, INT_MAX, INT_MAX, 0, ""}),
            static_cast<int>(3LL * INT_MAX % 99991 + 12345));  // no overflow
}

// The minus sign must not count as a digit, or -999 would get a comma behind it. INT_MIN has no
// positive counterpart in int, so negating it as an int to format its digits would overflow.
TEST(FormatPoints, ThousandsSeparators) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {1234567, "1,234,567"},
      {-1234, "-1,234"},
      {-999, "-999"},
      {INT_MIN, "-2,147,483,648"},
  };
  for (const auto& [points, text] : cases) EXPECT_EQ(FormatPoints(points), text);
}

TEST(LoadScores, MissingFileGivesZerosAndTheDefaultName) {
  TempFolder folder;
  const ScoreTable table = LoadScores(folder.File("none.INI"));
  for (const ScoreEntry& e : table) {
    EXPECT_EQ(e.FinalPoints, 0);
    EXPECT_EQ(e.HandsPlayed, 0);
    EXPECT_EQ(e.PlayerName, DefaultName);
  }
}

TEST(SaveScores, WritesKeysInOrderAndReadsBack) {
  TempFolder folder;
  const std::string path = folder.File("r.INI");
  // A section that belongs to the settings is already there; saving scores must keep it byte for
  // byte and add its own section after it.
  WriteBytes(path, "[Setup]\nSkill=1\n");
  ScoreTable table = TableWithPoints({300, 120, -40});
  table[0].PlayerName = "山田";
  ASSERT_TRUE(SaveScores(path, table));
  // SaveScores also updates the check values in the caller's table: 300 + 1 + 0 + 12345 = 12646,
  // the last number of the Score0 line.
  EXPECT_EQ(table[0].CheckValue, ScoreCheckValue(table[0]));
  const std::string text = ReadBytes(path);
  const std::string start = "[Setup]\nSkill=1\n[Score]\nScore0=300,1,0,12646\nGamer0=山田\nScore1=120,2,";
  EXPECT_EQ(text.substr(0, start.size()), start);
  // Score and name lines alternate entry by entry, rather than all the scores coming before all
  // the names.
  EXPECT_LT(text.find("Gamer8="), text.find("Score9="));
  const ScoreTable back = LoadScores(path);
  for (std::size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i].FinalPoints, table[i].FinalPoints);
    EXPECT_EQ(back[i].HandsPlayed, table[i].HandsPlayed);
    EXPECT_EQ(back[i].CheckValue, table[i].CheckValue);
    EXPECT_EQ(back[i].PlayerName, table[i].PlayerName);
  }
}

TEST(SaveScores, TheHouseRulesTableHasASectionOfItsOwnInTheSameLayout) {
  TempFolder folder;
  const std::string path = folder.File("r.INI");
  ScoreTable standard = TableWithPoints({300});
  ASSERT_TRUE(SaveScores(path, standard));
  const std::string standardText = ReadBytes(path);
  ScoreTable rules = TableWithPoints({120});
  rules[0].PlayerName = "花子";
  ASSERT_TRUE(SaveScores(path, rules, ScoreBoard::LocalRules));
  const std::string text = ReadBytes(path);
  // The text of the first save must be an unchanged prefix, so the second table can only have been
  // appended. Its unused entries are written too, with check value 12345 because their sum is 0.
  EXPECT_EQ(text.substr(0, standardText.size()), standardText);
  EXPECT_EQ(text.find("[RulesScore]\nScore0=120,1,0,12466\nGamer0=花子\nScore1=0,0,0,12345\n"),
            standardText.size());
  EXPECT_EQ(LoadScores(path)[0].FinalPoints, 300);
  EXPECT_EQ(LoadScores(path, ScoreBoard::LocalRules)[0].FinalPoints, 120);
  // Clearing one board must leave the other in the same file alone, which the two loads below
  // confirm.
  ASSERT_TRUE(ClearAndSaveScores(path, rules, ScoreBoard::LocalRules));
  EXPECT_EQ(LoadScores(path)[0].FinalPoints, 300);
  EXPECT_EQ(LoadScores(path, ScoreBoard::LocalRules)[0].FinalPoints, 0);
}

TEST(SaveScores, EachNumberOfSeatsKeepsItsOwnTablesBesideTheFourSeatOnes) {
  const std::pair<ScoreBoard, const char*> sections[] = {
      {ScoreBoard::Standard, "Score"},      {ScoreBoard::LocalRules, "RulesScore"},
      {{false, 3}, "Score3"},               {{true, 3}, "RulesScore3"},
      {{false, 5}, "Score5"},               {{true, 5}, "RulesScore5"},
      {{false, 6}, "Score6"},               {{true, 6}, "RulesScore6"}};
  TempFolder folder;
  const std::string path = folder.File("n.INI");
  // Each board gets its own points, 100 to 107 in the order of the list, so a load from the wrong
  // section shows in the number. All the saves go to one file, and the checks wait until the last
  // is done, so a later save that harms an earlier section is caught.
  for (std::size_t k = 0; k < std::size(sections); ++k) {
    EXPECT_EQ(ScoreSectionOf(sections[k].first), sections[k].second);
    ScoreTable table = TableWithPoints({static_cast<std::int32_t>(100 + k)});
    ASSERT_TRUE(SaveScores(path, table, sections[k].first));
  }
  const std::string text = ReadBytes(path);
  for (std::size_t k = 0; k < std::size(sections); ++k) {
    EXPECT_NE(text.find("[" + std::string(sections[k].second) + "]\nScore0=" + std::to_string(100 + k) + ","),
              std::string::npos)
        << sections[k].second;
    EXPECT_EQ(LoadScores(path, sections[k].first)[0].FinalPoints, static_cast<std::int32_t>(100 + k));
  }
  ScoreTable five = LoadScores(path, {false, 5});
  ASSERT_TRUE(ClearAndSaveScores(path, five, {false, 5}));
  EXPECT_EQ(LoadScores(path, {false, 5})[0].FinalPoints, 0);
  // The local-rules board for five seats stands at index 5 of the list, hence 105. It must survive
  // the clearing of the standard five-seat board, whose section name differs only in its prefix.
  EXPECT_EQ(LoadScores(path, {true, 5})[0].FinalPoints, 105);
  EXPECT_EQ(LoadScores(path)[0].FinalPoints, 100);
}

TEST(LoadScores, HandEditedOrOutOfRangeLinesLoadAsZerosAndKeepTheirNames) {
  TempFolder folder;
  const std::string path = folder.File("r.INI");
  // Score0 is valid despite the spaces around it. Score1 has the check value for 300 points, while
  // 900 + 1 would need 13246. The points of Score2 do not fit an int, and its check value 12345 is
  // the one for all zeros, so the check alone must not let it through. Score3 has no numbers and
  // no name line, so it also gets the default name.
  WriteBytes(path,
             "[Score]\n"
             "Score0 = 300,1,0,12646 \nGamer0=  Kept   \n"
             "Score1=900,1,0,12646\nGamer1=Edited\n"
             "Score2=99999999999,0,0,12345\nGamer2=Huge\n"
             "Score3=garbage\n"
             "Gamer4=\x8e\x52\x93\x63\n");
  const ScoreTable table = LoadScores(path);
  EXPECT_EQ(table[0].FinalPoints, 300);
  EXPECT_EQ(table[0].PlayerName, "Kept");
  EXPECT_EQ(table[1].FinalPoints, 0);
  EXPECT_EQ(table[1].HandsPlayed, 0);
  EXPECT_EQ(table[1].PlayerName, "Edited");
  EXPECT_EQ(table[2].FinalPoints, 0);
  EXPECT_EQ(table[2].PlayerName, "Huge");
  EXPECT_EQ(table[3].FinalPoints, 0);
  EXPECT_EQ(table[3].PlayerName, DefaultName);
  EXPECT_EQ(table[4].PlayerName, "山田");  // Shift-JIS from an old file
}

// Each of these characters takes three bytes in UTF-8, so 200 characters are 600 bytes. The limit
// counts characters, and a cut by bytes could end in the middle of one.
TEST(LoadScores, LongNamesAreCutTo200Characters) {
  TempFolder folder;
  const std::string path = folder.File("r.INI");
  std::string name;
  for (int i = 0; i < 250; ++i) name += "名";
  WriteBytes(path, "[Score]\nGamer0=" + name + "\n");
  EXPECT_EQ(LoadScores(path)[0].PlayerName, name.substr(0, 600));
}

TEST(PlaceCandidate, EqualPointsGoBelow) {
  ScoreTable table = TableWithPoints({50, 40, 40, 30, 20, 10, 5, 4, 3, 2});
  const ScoreView view = PlaceCandidate(table, 40, 7, 0);
  EXPECT_EQ(view.NewEntryIndex, 3);
  EXPECT_TRUE(view.NameBoxVisible);
  EXPECT_EQ(Names(table), "ABC_DEFGHI");  // J is lost
  EXPECT_EQ(table[3].FinalPoints, 40);
  EXPECT_EQ(table[3].HandsPlayed, 7);
  EXPECT_FALSE(view.Rows[3].NameVisible);
  EXPECT_TRUE(view.Rows[4].NameVisible);
  EXPECT_EQ(view.Rows[4].Name, "D");
  EXPECT_EQ(view.Rows[9].Place, "10");
}

TEST(PlaceCandidate, HighestTakesFirstPlaceAndTheTenthIsLost) {
  ScoreTable table = TableWithPoints({5000, 40, 30, 20, 10, 5, 4, 3, 2, 1});
  const ScoreView view = PlaceCandidate(table, 1234567, 12, 0);
  EXPECT_EQ(view.NewEntryIndex, 0);
  EXPECT_EQ(Names(table), "_ABCDEFGHI");
  EXPECT_EQ(view.Rows[0].Points, "1,234,567");
  EXPECT_EQ(view.Rows[0].Hands, "12");
  EXPECT_EQ(view.Rows[1].Points, "5,000");
}

// A tie with the last entry goes below it, which is already off the table, so nothing moves and no
// name is asked for.
TEST(PlaceCandidate, EqualToTheTenthPlacesNothing) {
  ScoreTable table = TableWithPoints({50, 40, 40, 30, 20, 10, 5, 4, 3, 2});
  const ScoreView view = PlaceCandidate(table, 2, 1, 0);
  EXPECT_EQ(view.NewEntryIndex, NotPlaced);
  EXPECT_FALSE(view.NameBoxVisible);
  EXPECT_EQ(Names(table), "ABCDEFGHIJ");
  for (const ScoreRow& row : view.Rows) EXPECT_TRUE(row.NameVisible);
}

// A cleared table is full of zeros, and a candidate of 0 only ties with them. It needs a negative
// entry, here the -8 in tenth place, to push out.
TEST(PlaceCandidate, MenuCandidateOfZeroPlacesOnlyAboveNegativeEntries) {
  ScoreTable cleared;
  ClearScores(cleared);
  EXPECT_EQ(PlaceCandidate(cleared, 0, 0, 0).NewEntryIndex, NotPlaced);
  ScoreTable table = TableWithPoints({50, 40, 30, 20, 10, 5, 4, 3, 2, -8});
  EXPECT_EQ(PlaceCandidate(table, 0, 0, 0).NewEntryIndex, 9);
  EXPECT_EQ(table[9].FinalPoints, 0);
}

TEST(ConfirmName, TrimsCutsDefaultsAndSaves) {
  TempFolder folder;
  const std::string path = folder.File("r.INI");
  std::string longName;
  for (int i = 0; i < 230; ++i) longName += "ト";
  struct Case {
    std::string typed;
    std::string stored;
  };
  // Names are trimmed first, so one of blanks alone counts as empty and gets the default. A line
  // break becomes a space, since it would otherwise end the name's line in the file.
  const Case cases[] = {
      {"  Taro  ", "Taro"},
      {"   ", DefaultName},
      {"", DefaultName},
      {"two\nlines", "two lines"},
      {longName, longName.substr(0, 600)},
  };
  for (const Case& c : cases) {
    ScoreTable table;
    ClearScores(table);
    const ScoreView view = PlaceCandidate(table, 100, 3, 0);
    ASSERT_TRUE(ConfirmName(path, table, view.NewEntryIndex, c.typed));
    EXPECT_EQ(table[0].PlayerName, c.stored);
    EXPECT_EQ(LoadScores(path)[0].PlayerName, c.stored);  // the whole name survives the file
    EXPECT_EQ(LoadScores(path)[0].FinalPoints, 100);
  }
}

// A settings file above the size limit: the player is told once, and the file is neither read nor written.
TEST(ScoresFileNotice, ATooLargeFileIsToldAndLeftAlone) {
  TempFolder folder;
  const std::string path = folder.File("r.INI");
  EXPECT_EQ(ScoresFileNotice(path), "");  // missing
  WriteBytes(path, "[Score]\nScore0=300,12,0,12657\nGamer0=Taro\n");
  EXPECT_EQ(ScoresFileNotice(path), "");
  // Growing the file pads it with zero bytes and leaves the valid lines at its head, so the size
  // alone is the reason it is refused.
  std::filesystem::resize_file(path, MaxProfileBytes + 1);
  const std::string notice = ScoresFileNotice(path);
  EXPECT_NE(notice.find(path), std::string::npos) << notice;
  EXPECT_EQ(notice, texts::SettingsFileTooLarge(path));
  ScoreTable table = LoadScores(path);
  EXPECT_EQ(table[0].PlayerName, DefaultName);
  const ScoreView view = PlaceCandidate(table, 100, 3, 0);
  EXPECT_FALSE(ConfirmName(path, table, view.NewEntryIndex, "Hanako"));
  EXPECT_FALSE(ClearAndSaveScores(path, table));
  EXPECT_EQ(std::filesystem::file_size(path), MaxProfileBytes + 1);
  EXPECT_EQ(ReadBytes(path).substr(0, 14), "[Score]\nScore0");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);  // no temporary
}

TEST(ConfirmName, NothingPlacedWritesNothing) {
  TempFolder folder;
  const std::string path = folder.File("r.INI");
  ScoreTable table;
  ClearScores(table);
  // With nothing placed there is nothing to save, and that counts as success, not as a failed
  // write.
  EXPECT_TRUE(ConfirmName(path, table, NotPlaced, "Taro"));
  EXPECT_FALSE(testing::Exists(path));
}

TEST(ClearAndSaveScores, FileHoldsTheClearedTable) {
  TempFolder folder;
  const std::string path = folder.File("r.INI");
  ScoreTable table = TableWithPoints({50, 40});
  ASSERT_TRUE(SaveScores(path, table));
  ASSERT_TRUE(ClearAndSaveScores(path, table));
  // A zero cannot enter the cleared table, so this call changes nothing and serves to get the rows
  // as they are displayed.
  const ScoreView view = PlaceCandidate(table, 0, 0, 0);
  EXPECT_EQ(view.NewEntryIndex, NotPlaced);
  for (const ScoreRow& row : view.Rows) {
    EXPECT_EQ(row.Points, "0");
    EXPECT_EQ(row.Hands, "0");
    EXPECT_EQ(row.Name, DefaultName);
  }
  for (const ScoreEntry& e : LoadScores(path)) {
    EXPECT_EQ(e.FinalPoints, 0);
    EXPECT_EQ(e.PlayerName, DefaultName);
  }
  EXPECT_NE(ReadBytes(path).find("Score9=0,0,0,12345\nGamer9=ラトバ for Windows\n"), std::string::npos);
}

TEST(SaveScores, FailingWriteIsReported) {
  TempFolder folder;
  // A regular file stands where the path needs a folder, so the write fails for root as well, whom
  // permission bits would not stop.
  WriteBytes(folder.File("file"), "x");
  ScoreTable table;
  ClearScores(table);
  EXPECT_FALSE(SaveScores(folder.File("file/r.INI"), table));
}

}  // namespace
}  // namespace ratoba
