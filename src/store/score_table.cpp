/*
 * Keeps ranked result tables in the settings file, one section per board, and prepares the rows
 * the score window shows. Loading rebuilds each entry from a line of numbers and a name, and drops
 * numbers whose check value disagrees. PlaceCandidate inserts a result into the caller's table in
 * memory only; its NewEntryIndex then goes to ConfirmName, which fills in the name and saves. Load
 * and save must be given the same board, since the table itself does not record which one it
 * belongs to.
 */
#include "store/score_table.h"

#include <algorithm>
#include <vector>

#include "core/texts.h"
#include "store/file_access.h"
#include "store/numbers.h"
#include "store/profile_file.h"
#include "store/text_encoding.h"

namespace ratoba {
namespace {

constexpr int FourSeats = 4;
constexpr int ScoreLineBuffer = 200;
// Room for 200 characters of up to four bytes each: the name is cut by characters, not by bytes.
constexpr int NameBuffer = PlayerNameLength * 4 + 1;
constexpr long long CheckModulus = 99991;
constexpr long long CheckOffset = 12345;

std::string ScoreKey(int i) { return "Score" + std::to_string(i); }
std::string GamerKey(int i) { return "Gamer" + std::to_string(i); }

// A name as it may be stored: one line without leading or trailing blanks, at most PlayerNameLength
// characters.
std::string StorableName(std::string_view name) {
  // A copy, because the trimmed and cut views below point into it and must not outlive it.
  std::string line(name);
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
  // Trimmed first so that leading blanks do not use up the 200 characters, and again because the
  // cut may fall just after a blank.
  return std::string(TrimBlanks(CutToCharacters(TrimBlanks(line), PlayerNameLength)));
}

// A missing line reads as "0", so its check value cannot match the 12345 that an all-zero entry
// needs, and the entry falls back to zeros.
ScoreEntry LoadEntry(const ProfileReader& file, const std::string& section, int i) {
  ScoreEntry entry;
  const std::string line = file.String(section, ScoreKey(i), "0", ScoreLineBuffer);
  std::array<int, 4> numbers{};
  SplitNumbers(TrimBlanks(line), numbers);
  entry.FinalPoints = numbers[0];
  entry.HandsPlayed = numbers[1];
  entry.Reserved = numbers[2];
  entry.CheckValue = numbers[3];
  // Must come before the name is read: the reset clears the whole entry, and the name is meant to
  // survive it.
  if (entry.CheckValue != ScoreCheckValue(entry)) entry = ScoreEntry{};
  const std::string name = file.String(section, GamerKey(i), texts::DefaultPlayerName, NameBuffer);
  entry.PlayerName = StorableName(name);
  return entry;
}

ScoreRow RowOf(const ScoreEntry& entry, int i, bool nameBoxHere) {
  ScoreRow row;
  row.Place = std::to_string(i + 1);
  row.Points = FormatPoints(entry.FinalPoints);
  row.Hands = std::to_string(entry.HandsPlayed);
  row.Name = entry.PlayerName;
  row.NameVisible = !nameBoxHere;
  return row;
}

}  // namespace

std::string ScoreSectionOf(ScoreBoard board) {
  std::string section = board.localRules ? "RulesScore" : "Score";
  if (board.seats != FourSeats) section += std::to_string(board.seats);
  return section;
}

std::int32_t ScoreCheckValue(const ScoreEntry& entry) {
  // Widened before adding, so three large 32-bit values cannot overflow. 1500 points and 12 hands
  // give 1512 + 12345 = 13857; a sum of 100000 wraps to 9 and gives 12354.
  const long long sum = static_cast<long long>(entry.FinalPoints) + entry.HandsPlayed + entry.Reserved;
  return static_cast<std::int32_t>(sum % CheckModulus + CheckOffset);
}

ScoreTable LoadScores(const std::string& iniPath, ScoreBoard board) {
  const ProfileReader file(iniPath);
  const std::string section = ScoreSectionOf(board);
  ScoreTable table;
  for (int i = 0; i < ScoreEntryCount; ++i) table[static_cast<std::size_t>(i)] = LoadEntry(file, section, i);
  return table;
}

std::string ScoresFileNotice(const std::string& iniPath) {
  if (!IsTooLargeToRead(iniPath)) return {};  // asks the size alone, so start-up reads no file twice
  return texts::SettingsFileTooLarge(iniPath);
}

WriteResult SaveScores(const std::string& iniPath, ScoreTable& table, ScoreBoard board) {
  std::vector<ProfileEntry> entries;
  for (int i = 0; i < ScoreEntryCount; ++i) {
    ScoreEntry& entry = table[static_cast<std::size_t>(i)];
    // Also updates the caller's table, where a newly placed or cleared entry still holds 0.
    entry.CheckValue = ScoreCheckValue(entry);
    const std::array<int, 4> numbers{entry.FinalPoints, entry.HandsPlayed, entry.Reserved, entry.CheckValue};
    entries.push_back({ScoreKey(i), JoinNumbers(numbers, 4)});
    entries.push_back({GamerKey(i), StorableName(entry.PlayerName)});
  }
  return WriteProfileStrings(iniPath, ScoreSectionOf(board), entries);
}

void ClearScores(ScoreTable& table) {
  for (ScoreEntry& entry : table) entry = ScoreEntry{0, 0, 0, 0, std::string(texts::DefaultPlayerName)};
}

WriteResult ClearAndSaveScores(const std::string& iniPath, ScoreTable& table, ScoreBoard board) {
  ClearScores(table);
  return SaveScores(iniPath, table, board);
}

std::string FormatPoints(std::int32_t points) {
  // Widened so that the lowest 32-bit value can be negated.
  const long long value = points;
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Works from the right: 1234567 gets commas at 4 and then 1, giving 1,234,567. Stopping at 0
  // keeps 123 free of a leading comma, and the sign is added last so that it is not counted as a
  // digit.
  for (auto at = static_cast<long long>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), 1, ',');
  }
  return value < 0 ? "-" + digits : digits;
}

ScoreView PlaceCandidate(ScoreTable& table, std::int32_t score, std::int32_t hands, std::int32_t reserved) {
  int place = 0;
  // Searches upward for the lowest entry with at least this score. With 500, 300, 300, 100 at the
  // top, a 300 stops at index 2 and takes place 3; if no entry stops it, place stays 0.
  for (int i = ScoreEntryCount - 1; i >= 0; --i) {
    if (table[static_cast<std::size_t>(i)].FinalPoints >= score) {
      place = i + 1;
      break;
    }
  }
  if (place < ScoreEntryCount) {
    // Copies from the end because the ranges overlap; the last entry drops out.
    std::move_backward(table.begin() + place, table.end() - 1, table.end());
    table[static_cast<std::size_t>(place)] = ScoreEntry{score, hands, reserved, 0, std::string()};
  }
  ScoreView view;
  view.NewEntryIndex = place;
  view.NameBoxVisible = place < ScoreEntryCount;
  for (int i = 0; i < ScoreEntryCount; ++i)
    view.Rows[static_cast<std::size_t>(i)] = RowOf(table[static_cast<std::size_t>(i)], i, i == place);
  return view;
}

WriteResult ConfirmName(const std::string& iniPath, ScoreTable& table, int newEntryIndex,
                        std::string_view typedName, ScoreBoard board) {
  // NotPlaced is 10 and ends here too, with nothing changed or written.
  if (newEntryIndex < 0 || newEntryIndex >= ScoreEntryCount) return {};
  std::string name = StorableName(typedName);
  // Tested after trimming, so a name of blanks alone also gets the default.
  if (name.empty()) name = texts::DefaultPlayerName;
  table[static_cast<std::size_t>(newEntryIndex)].PlayerName = std::move(name);
  return SaveScores(iniPath, table, board);
}

}  // namespace ratoba
