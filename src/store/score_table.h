// The ten best game results: kept in section Score of the settings file, shown by the score window.
// Games played with any house rule keep a table of their own, in the same layout in section
// RulesScore, so that the standard results stay comparable. So does every number of seats other
// than four: sections Score3, RulesScore3, Score5, RulesScore5, Score6 and RulesScore6.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/file_access.h"

namespace ratoba {

inline constexpr int ScoreEntryCount = 10;
inline constexpr int NotPlaced = ScoreEntryCount;  // NewEntryIndex when the candidate found no place
inline constexpr int PlayerNameLength = 200;       // characters

struct ScoreEntry {
  std::int32_t FinalPoints = 0;
  std::int32_t HandsPlayed = 0;
  std::int32_t Reserved = 0;
  std::int32_t CheckValue = 0;  // set when the table is written
  std::string PlayerName;       // UTF-8, at most PlayerNameLength characters, no trailing blanks
};

// Index 0 is first place; ordered by FinalPoints from highest, the older of equal results higher.
using ScoreTable = std::array<ScoreEntry, ScoreEntryCount>;

// Which table: the standard game's or that of the games with house rules, at a number of seats.
struct ScoreBoard {
  bool localRules = false;
  int seats = 4;
  // The two tables of four seats.
  static const ScoreBoard Standard;
  static const ScoreBoard LocalRules;
  bool operator==(const ScoreBoard&) const = default;
};
inline constexpr ScoreBoard ScoreBoard::Standard{false, 4};
inline constexpr ScoreBoard ScoreBoard::LocalRules{true, 4};

// The board's section of the settings file: Score and RulesScore at four seats, Score5 and
// RulesScore5 at five and so on.
std::string ScoreSectionOf(ScoreBoard board);

// (FinalPoints + HandsPlayed + Reserved) mod 99991, the remainder taking the sum's sign, plus 12345.
std::int32_t ScoreCheckValue(const ScoreEntry& entry);

// Reads the ten entries. A missing file or key gives 0 points and 0 hands; an entry whose check number
// does not match loads its numbers as 0 and keeps its name; a missing name is "ラトバ for Windows".
// Numbers beyond 32 bits are clamped where they are read (and so fail their check).
ScoreTable LoadScores(const std::string& iniPath, ScoreBoard board = ScoreBoard::Standard);

// What the player is told once at start-up when the settings file is too large to read: its scores
// cannot be shown and nothing will be written to it (the file is left as it is). Empty otherwise.
std::string ScoresFileNotice(const std::string& iniPath);

// Sets every CheckValue and writes Score0, Gamer0 … Score9, Gamer9 in one atomic rewrite of the file.
// The result says why when the file could not be written (see WriteProfileStrings).
WriteResult SaveScores(const std::string& iniPath, ScoreTable& table, ScoreBoard board = ScoreBoard::Standard);

// Every entry to 0 points and hands, named "ラトバ for Windows".
void ClearScores(ScoreTable& table);

// The score window's Clear: ClearScores, then SaveScores. The window then calls PlaceCandidate(0, 0, 0).
WriteResult ClearAndSaveScores(const std::string& iniPath, ScoreTable& table,
                        ScoreBoard board = ScoreBoard::Standard);

// "#,###,##0": thousands separated by commas, 0 as "0", a leading minus sign for negative values.
std::string FormatPoints(std::int32_t points);

// One row of the score window.
struct ScoreRow {
  std::string Place;        // StrOrder: 1 … 10
  std::string Points;       // StrScore, formatted by FormatPoints
  std::string Hands;        // StrClear
  std::string Name;         // StrGamer
  bool NameVisible = true;  // false on the row where the name box stands
};

struct ScoreView {
  int NewEntryIndex = NotPlaced;
  // The name box InpGamer: shown over row NewEntryIndex, emptied and first in the focus order when the
  // candidate was placed; otherwise hidden and CmdOK is first.
  bool NameBoxVisible = false;
  std::array<ScoreRow, ScoreEntryCount> Rows;
};

// Places the candidate below every entry with at least as many points (nowhere when entry 9 has them),
// moving the entries below it down one, and returns what the window shows.
ScoreView PlaceCandidate(ScoreTable& table, std::int32_t score, std::int32_t hands, std::int32_t reserved);

// The score window's OK. When newEntryIndex is a placed row, the typed name (line breaks as blanks,
// leading and trailing blanks removed, cut to 200 characters; "ラトバ for Windows" when nothing is left)
// names the entry and the table is saved. Fails only when that save failed.
WriteResult ConfirmName(const std::string& iniPath, ScoreTable& table, int newEntryIndex, std::string_view typedName,
                 ScoreBoard board = ScoreBoard::Standard);

}  // namespace ratoba
