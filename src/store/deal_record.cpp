#include "store/deal_record.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "store/file_access.h"
#include "store/numbers.h"
#include "store/path_names.h"
#include "store/profile_file.h"
#include "store/profile_text.h"
#include "store/settings.h"
#include "store/text_encoding.h"

namespace ratoba {
namespace {

constexpr const char* PlayerSection = "Player";
constexpr int SeatLineBuffer = 512;
constexpr int CopyCount = 1000;
constexpr int CopiesKept = 10;

std::string SeatKey(Seat seat) { return "Player" + std::to_string(seat); }

SeatLine SplitSeatLine(std::string_view text) {
  SeatLine line{};
  SplitNumbers(TrimBlanks(text), line);
  return line;
}

int ClampTo16Bits(int value) { return std::clamp(value, -32768, 32767); }

SeatRecord SeatRecordOf(const SeatLine& line) {
  SeatLine n = line;
  for (int& value : n) value = ClampTo16Bits(value);
  SeatRecord record;
  record.Player = PlayerRecord{n[0], n[1], n[2], n[3], n[4], n[5]};
  for (std::size_t slot = 1; slot <= RecordSlots; ++slot) record.Hand[slot] = n[5 + slot];
  return record;
}

// The copy number of a file name, or nullopt when the name is not the stem and exactly three digits.
std::optional<int> CopyNumberOf(std::string_view name, std::string_view stem) {
  if (name.size() != stem.size() + 3 || !name.starts_with(stem)) return std::nullopt;
  int number = 0;
  for (char c : name.substr(stem.size())) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

std::string CopyPath(const std::string& prefix, int number) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%03d", number);
  return prefix + digits;
}

WriteResult CopyRecord(const std::string& from, const std::string& to) {
  const FileBytes bytes = ReadWholeFile(from);
  if (bytes.Status != ReadStatus::Ok) return {WriteError::Unreadable};
  return ReplaceFileAtomically(to, bytes.Bytes);
}

// How far apart two copy numbers are, counting on past 999 to 000 either way: 998 and 001 are 3 apart.
int CopyDistance(int a, int b) {
  const int apart = std::abs(a - b);
  return std::min(apart, CopyCount - apart);
}

// The newest copy: the one after which the longest run of unused numbers begins (on a tie the highest),
// so that 996 … 999, 000 … 005 ends at 005; 0 when there is none, so that numbering starts at 001.
int NewestCopy(const std::array<bool, 1000>& present) {
  int first = -1, previous = -1, newest = 0, longestGap = -1;
  for (int n = 0; n < CopyCount; ++n) {
    if (!present[static_cast<std::size_t>(n)]) continue;
    if (first < 0) first = n;
    if (previous >= 0 && n - previous - 1 >= longestGap) {
      longestGap = n - previous - 1;
      newest = previous;
    }
    previous = n;
  }
  if (previous >= 0 && first + CopyCount - previous - 1 >= longestGap) newest = previous;
  return newest;
}

// Deletes every copy ten or more numbers away from the newest; returns how many deletes failed.
int DeleteOldCopies(const std::string& prefix, int newest) {
  const std::array<bool, 1000> present = FindRecordCopies(prefix);
  int failed = 0;
  for (int n = 0; n < CopyCount; ++n) {
    if (!present[static_cast<std::size_t>(n)] || CopyDistance(newest, n) < CopiesKept) continue;
    if (::unlink(CopyPath(prefix, n).c_str()) != 0) ++failed;
  }
  return failed;
}

// Temporaries of copies whose writing was interrupted: a copy's name is seldom written again.
void RemoveStaleCopyTemporaries(const std::string& prefix) {
  const std::string stem = FileNameOf(prefix);
  RemoveStaleTemporaries(FolderOf(prefix),
                         [&](std::string_view name) { return CopyNumberOf(name, stem).has_value(); });
}

void CopyPreviousRecord(const ProgramPaths& paths, DealRecordReport& report) {
  RemoveStaleCopyTemporaries(paths.CardFilePrefix);
  if (!IsRegularFile(paths.CardFilePath)) return;
  const int next = (NewestCopy(FindRecordCopies(paths.CardFilePrefix)) + 1) % CopyCount;
  report.Copy = CopyRecord(paths.CardFilePath, CopyPath(paths.CardFilePrefix, next));
  if (!report.Copy) return;
  report.CopyMade = true;
  report.CopyNumber = next;
  report.DeletesFailed = DeleteOldCopies(paths.CardFilePrefix, next);
}

std::string SeatText(Seat seat) { return "Player" + std::to_string(seat) + ": "; }

// The first reason the seat's own fields make it unplayable, or empty; expectedFirstSprite follows from the
// Dealt values of the seats before it.
std::string CheckSeatFields(Seat seat, const PlayerRecord& p, int expectedFirstSprite) {
  const std::string s = SeatText(seat);
  if (p.Title < 0 || p.Title > 3) return s + "Title " + std::to_string(p.Title) + " is not 0..3";
  if (p.Dealt != 13 && p.Dealt != 14) return s + "Dealt " + std::to_string(p.Dealt) + " is not 13 or 14";
  if (p.CardsLeft != p.Dealt) return s + "CardsLeft " + std::to_string(p.CardsLeft) + " is not Dealt";
  if (p.NextTitle != 0) return s + "NextTitle " + std::to_string(p.NextTitle) + " is not 0";
  if (p.FirstSprite != expectedFirstSprite) {
    return s + "FirstSprite " + std::to_string(p.FirstSprite) + " does not follow from Dealt (" +
           std::to_string(expectedFirstSprite) + ")";
  }
  return {};
}

std::string CheckSeatCards(Seat seat, const PlayerRecord& p, const HandRow& hand,
                           std::array<bool, 54>& seen) {
  const std::string s = SeatText(seat);
  for (int slot = 1; slot <= RecordSlots; ++slot) {
    const CardCode card = hand[static_cast<std::size_t>(slot)];
    const std::string at = " in slot " + std::to_string(slot);
    if (slot > p.Dealt) {
      if (card != NoCard) return s + "card " + std::to_string(card) + at + " above Dealt";
      continue;
    }
    if (card < 1 || card > JokerCode) return s + "card " + std::to_string(card) + at + " is not 1..53";
    if (seen[static_cast<std::size_t>(card)]) return s + "card " + std::to_string(card) + at + " dealt twice";
    seen[static_cast<std::size_t>(card)] = true;
  }
  return {};
}

std::string CheckPosition(const Players& players, const Hands& hands) {
  int firstSprite = 1;
  for (Seat seat = 0; seat < DefaultSeats; ++seat) {
    const PlayerRecord& p = players[static_cast<std::size_t>(seat)];
    if (std::string why = CheckSeatFields(seat, p, firstSprite); !why.empty()) return why;
    firstSprite += p.Dealt;
  }
  std::array<bool, 4> titles{};
  for (const PlayerRecord& p : players) titles[static_cast<std::size_t>(p.Title)] = true;
  if (std::count(titles.begin(), titles.end(), true) != DefaultSeats)
    return "titles are not 0, 1, 2, 3 once each";
  std::array<bool, 54> seen{};
  for (Seat seat = 0; seat < DefaultSeats; ++seat) {
    const auto i = static_cast<std::size_t>(seat);
    if (std::string why = CheckSeatCards(seat, players[i], hands[i], seen); !why.empty()) return why;
  }
  // Dealt is 13 or 14 and no card repeats, so 53 cards are every card, and more would have repeated.
  const int total = firstSprite - 1;
  if (seen[JokerCode] && total == 52) return "52 cards with the joker";
  return {};
}

}  // namespace

SeatLine SeatLineOf(const PlayerRecord& player, const HandRow& hand) {
  SeatLine line{player.Title,       player.Dealt,     player.CardsLeft,
                player.FirstSprite, player.NextTitle, player.Points};
  for (std::size_t slot = 1; slot <= RecordSlots; ++slot) line[5 + slot] = hand[slot];
  return line;
}

SeatRecord ReadSeatRecord(const std::string& cardFilePath, Seat seat) {
  return SeatRecordOf(
      SplitSeatLine(ReadProfileString(cardFilePath, PlayerSection, SeatKey(seat), "0", SeatLineBuffer)));
}

std::array<bool, 1000> FindRecordCopies(const std::string& cardFilePrefix) {
  std::array<bool, 1000> present{};
  const std::string folderPath = FolderOf(cardFilePrefix);
  const std::string stem = FileNameOf(cardFilePrefix);
  DIR* folder = ::opendir(folderPath.c_str());
  if (folder == nullptr) return present;
  while (const dirent* entry = ::readdir(folder)) {
    const auto n = CopyNumberOf(entry->d_name, stem);
    // Only files are copies: a folder of that name is neither counted nor deleted.
    if (n && IsRegularFile(folderPath + "/" + entry->d_name)) present[static_cast<std::size_t>(*n)] = true;
  }
  ::closedir(folder);
  return present;
}

DealRecordReport RecordDeal(const ProgramPaths& paths, const Players& players, const Hands& hands,
                            LocalRules rules) {
  DealRecordReport report;
  CopyPreviousRecord(paths, report);
  std::array<ProfileEntry, DefaultSeats> entries;
  for (Seat seat = 0; seat < DefaultSeats; ++seat) {
    const auto i = static_cast<std::size_t>(seat);
    entries[i] = {SeatKey(seat), JoinNumbers(SeatLineOf(players[i], hands[i]), SeatLineLength)};
  }
  // The record is written anew from the deal: nothing of the old file is carried over.
  if (rules.none()) {
    report.Write = WriteProfileFile(paths.CardFilePath, PlayerSection, entries);
    return report;
  }
  ProfileText text({});
  for (const ProfileEntry& entry : entries) text.Set(PlayerSection, entry.Key, entry.Value);
  for (const ProfileEntry& entry : RulesEntries(rules)) text.Set(RulesSection, entry.Key, entry.Value);
  report.Write = WriteProfileText(paths.CardFilePath, text);
  return report;
}

DealRecordRead ReadDealRecord(const std::string& cardFilePath) {
  DealRecordRead result;
  if (!IsRegularFile(cardFilePath)) {
    result.Reason = "no record file";
    return result;
  }
  const ProfileReader file(cardFilePath);
  if (file.Status() != ReadStatus::Ok) {
    result.Reason = file.Status() == ReadStatus::TooLarge
                        ? "record file is larger than " + std::to_string(MaxProfileBytes >> 20) + " MiB"
                        : "record file cannot be read";
    return result;
  }
  for (Seat seat = 0; seat < DefaultSeats; ++seat) {
    const auto text = file.Find(PlayerSection, SeatKey(seat), SeatLineBuffer);
    if (!text) {
      result.Reason = SeatKey(seat) + " is missing";
      return result;
    }
    const SeatLine line = SplitSeatLine(*text);
    for (int k = 0; k < SeatLineLength; ++k) {
      if (line[static_cast<std::size_t>(k)] == ClampTo16Bits(line[static_cast<std::size_t>(k)])) continue;
      result.Reason = SeatText(seat) + "number " + std::to_string(k + 1) + " is outside 16 bits";
      return result;
    }
    const SeatRecord record = SeatRecordOf(line);
    result.Players[static_cast<std::size_t>(seat)] = record.Player;
    result.Hands[static_cast<std::size_t>(seat)] = record.Hand;
  }
  result.Rules = ReadRules(file);
  result.Reason = CheckPosition(result.Players, result.Hands);
  result.Playable = result.Reason.empty();
  return result;
}

}  // namespace ratoba
