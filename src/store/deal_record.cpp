/*
 * Writes a deal to a profile file, keeps numbered copies of earlier deals and reads a deal back
 * for play. RecordDeal moves in a fixed order: the file on disk is copied to the next number, old
 * copies are pruned, and then the file is replaced. SeatLineOf flattens a seat into a row of
 * numbers and SeatRecordOf unpacks it in the same order, so the two must change together.
 * ReadSeatRecord clamps and accepts what it finds, while ReadDealRecord stops at the first problem
 * and returns its reason. Nothing is remembered between calls: the names in the folder decide the
 * next copy number.
 */
#include "store/deal_record.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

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
constexpr const char* SeatsKey = "Players";
// The deck without the joker; with it a deal has 53 cards.
constexpr int StandardDeck = 52;
constexpr int SeatLineBuffer = 512;
// Three digits give the numbers 0 to 999, and the numbering is a ring of this size.
constexpr int CopyCount = 1000;
constexpr int CopiesKept = 10;

std::string SeatKey(Seat seat) { return "Player" + std::to_string(seat); }

// The row starts as zeros, so any place SplitNumbers does not fill reads as 0.
SeatLine SplitSeatLine(std::string_view text) {
  SeatLine line{};
  SplitNumbers(TrimBlanks(text), line);
  return line;
}

// 40000 becomes 32767. ReadDealRecord also uses this as a range test: a number that clamping
// changes was outside 16 bits.
int ClampTo16Bits(int value) { return std::clamp(value, -32768, 32767); }

// The seat's numbers: the row's slots of that many seats, anything after them left out.
SeatRecord SeatRecordOf(const SeatLine& line, int seats) {
  // Works on a copy because the caller's row is const; every number is clamped before it reaches a
  // field.
  SeatLine n = line;
  for (int& value : n) value = ClampTo16Bits(value);
  SeatRecord record;
  record.Player = PlayerRecord{n[0], n[1], n[2], n[3], n[4], n[5]};
  const auto slots = static_cast<std::size_t>(RowSlotsOf(seats));
  // Hand slots count from 1 while the row counts from 0, so slot 1 is at index 6, right after the
  // six fields. Slot 0 of the hand and the slots past the row keep their initial value.
  for (std::size_t slot = 1; slot <= slots; ++slot) record.Hand[slot] = n[SeatFields - 1 + slot];
  return record;
}

int SeatsOf(const ProfileReader& file) { return file.Int(PlayerSection, SeatsKey, DefaultSeats); }

// Every seat's share of the deck: the cards divided among the seats, one more for some.
bool IsShareOfDeck(int dealt, int seats) {
  // The division rounds down: 52 cards give at least 17 each at three seats and 8 each at six.
  return dealt >= StandardDeck / seats && dealt <= MostDealtOf(seats);
}

// The copy number of a file name, or nullopt when the name is not the stem and exactly three digits.
std::optional<int> CopyNumberOf(std::string_view name, std::string_view stem) {
  // The length is tested first, so exactly three characters remain after the stem. With digits
  // alone accepted, the result is 0 to 999 and can index the table of copies directly.
  if (name.size() != stem.size() + 3 || !name.starts_with(stem)) return std::nullopt;
  int number = 0;
  for (char c : name.substr(stem.size())) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

// The zero padding matters: 5 must become 005, or CopyNumberOf would not recognise the copy later.
std::string CopyPath(const std::string& prefix, int number) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%03d", number);
  return prefix + digits;
}

// The source is read completely before the target is touched, so an unreadable record leaves an
// existing file of the target's name as it was. Every read failure is reported as Unreadable.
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
  // With 996 to 999 and 000 to 005 present, the step from 005 to 996 finds a gap of 990 and makes
  // 5 the newest. The gaps of 0 between neighbours are overtaken by it.
  int first = -1, previous = -1, newest = 0, longestGap = -1;
  for (int n = 0; n < CopyCount; ++n) {
    if (!present[static_cast<std::size_t>(n)]) continue;
    if (first < 0) first = n;
    // The comparison is >= so that a later gap of equal length wins, which gives the highest
    // number on a tie.
    if (previous >= 0 && n - previous - 1 >= longestGap) {
      longestGap = n - previous - 1;
      newest = previous;
    }
    previous = n;
  }
  // The gap that runs from the highest copy round past 999 to the lowest is not seen by the loop.
  // It also settles the case of one copy: 7 alone leaves a gap of 999, and 7 is the newest.
  if (previous >= 0 && first + CopyCount - previous - 1 >= longestGap) newest = previous;
  return newest;
}

// Deletes every copy ten or more numbers away from the newest; returns how many deletes failed.
int DeleteOldCopies(const std::string& prefix, int newest) {
  // The folder is listed again here, after the new copy was written, so that copy is among those
  // present.
  const std::array<bool, 1000> present = FindRecordCopies(prefix);
  int failed = 0;
  for (int n = 0; n < CopyCount; ++n) {
    // The newest has distance 0 and stays. With 003 newest, 994 is 9 away and is kept, while 993
    // is 10 away and is deleted.
    if (!present[static_cast<std::size_t>(n)] || CopyDistance(newest, n) < CopiesKept) continue;
    // A failed delete is counted and the loop goes on, so one stubborn file does not keep the
    // others.
    if (::unlink(CopyPath(prefix, n).c_str()) != 0) ++failed;
  }
  return failed;
}

// Temporaries of copies whose writing was interrupted: a copy's name is seldom written again.
void RemoveStaleCopyTemporaries(const std::string& prefix) {
  const std::string stem = FileNameOf(prefix);
  // The test passes copy names alone, so temporaries of other files in the folder are not
  // selected.
  RemoveStaleTemporaries(FolderOf(prefix),
                         [&](std::string_view name) { return CopyNumberOf(name, stem).has_value(); });
}

void CopyPreviousRecord(const ProgramPaths& paths, DealRecordReport& report) {
  RemoveStaleCopyTemporaries(paths.CardFilePrefix);
  if (!IsRegularFile(paths.CardFilePath)) return;
  // 999 is followed by 000 through the remainder. With no copies NewestCopy gives 0, so the first
  // copy is 001.
  const int next = (NewestCopy(FindRecordCopies(paths.CardFilePrefix)) + 1) % CopyCount;
  report.Copy = CopyRecord(paths.CardFilePath, CopyPath(paths.CardFilePrefix, next));
  // Leaving here keeps the old copies when the new one failed, and CopyMade and CopyNumber stay at
  // their defaults.
  if (!report.Copy) return;
  report.CopyMade = true;
  report.CopyNumber = next;
  report.DeletesFailed = DeleteOldCopies(paths.CardFilePrefix, next);
}

std::string SeatText(Seat seat) { return "Player" + std::to_string(seat) + ": "; }

// The first reason the seat's own fields make it unplayable, or empty; expectedFirstSprite follows from the
// Dealt values of the seats before it.
std::string CheckSeatFields(Seat seat, const PlayerRecord& p, int expectedFirstSprite, int seats) {
  const std::string s = SeatText(seat);
  // This check comes first because CheckPosition later uses Title as an array index.
  if (!IsTitle(p.Title, seats))
    return s + "Title " + std::to_string(p.Title) + " is not 0.." + std::to_string(TopTitle(seats));
  if (!IsShareOfDeck(p.Dealt, seats)) {
    return s + "Dealt " + std::to_string(p.Dealt) + " is not " + std::to_string(StandardDeck / seats) + " or " +
           std::to_string(MostDealtOf(seats));
  }
  if (p.CardsLeft != p.Dealt) return s + "CardsLeft " + std::to_string(p.CardsLeft) + " is not Dealt";
  if (p.NextTitle != 0) return s + "NextTitle " + std::to_string(p.NextTitle) + " is not 0";
  // The sprites are numbered through the seats in order: deals of 13, 13, 14 and 13 must start at
  // 1, 14, 27 and 41.
  if (p.FirstSprite != expectedFirstSprite) {
    return s + "FirstSprite " + std::to_string(p.FirstSprite) + " does not follow from Dealt (" +
           std::to_string(expectedFirstSprite) + ")";
  }
  return {};
}

// The array seen is shared by all seats of one check, so a card is caught when it repeats within a
// hand or in another seat's hand.
std::string CheckSeatCards(Seat seat, const PlayerRecord& p, const HandRow& hand, int seats,
                           std::array<bool, 54>& seen) {
  const std::string s = SeatText(seat);
  for (int slot = 1; slot <= RowSlotsOf(seats); ++slot) {
    const CardCode card = hand[static_cast<std::size_t>(slot)];
    const std::string at = " in slot " + std::to_string(slot);
    // Slots past the dealt cards must hold NoCard; they are skipped before the range check, which
    // would refuse an empty slot.
    if (slot > p.Dealt) {
      if (card != NoCard) return s + "card " + std::to_string(card) + at + " above Dealt";
      continue;
    }
    // The range is checked before the card indexes seen, whose 54 places cover codes up to 53.
    if (card < 1 || card > JokerCode) return s + "card " + std::to_string(card) + at + " is not 1..53";
    if (seen[static_cast<std::size_t>(card)]) return s + "card " + std::to_string(card) + at + " dealt twice";
    seen[static_cast<std::size_t>(card)] = true;
  }
  return {};
}

std::string TitlesOnceEach(int seats) {
  std::string titles;
  for (int t = 0; t < seats; ++t) titles += (t == 0 ? "" : ", ") + std::to_string(t);
  return "titles are not " + titles + " once each";
}

// All seats' fields are checked before titles or cards, since both later passes rely on valid
// Title and Dealt values.
std::string CheckPosition(const Players& players, const Hands& hands, int seats) {
  int firstSprite = 1;
  for (Seat seat = 0; seat < seats; ++seat) {
    const PlayerRecord& p = players[static_cast<std::size_t>(seat)];
    if (std::string why = CheckSeatFields(seat, p, firstSprite, seats); !why.empty()) return why;
    firstSprite += p.Dealt;
  }
  std::array<bool, MaxSeats> titles{};
  for (Seat seat = 0; seat < seats; ++seat) titles[static_cast<std::size_t>(players[seat].Title)] = true;
  // Each title marks one place, so a repeat leaves too few marks: 0, 1, 1, 3 at four seats gives
  // three instead of four.
  if (std::count(titles.begin(), titles.end(), true) != seats) return TitlesOnceEach(seats);
  std::array<bool, 54> seen{};
  for (Seat seat = 0; seat < seats; ++seat) {
    const auto i = static_cast<std::size_t>(seat);
    if (std::string why = CheckSeatCards(seat, players[i], hands[i], seats, seen); !why.empty()) return why;
  }
  // No card repeats, so 53 cards are every card, and more would have repeated.
  const int total = firstSprite - 1;
  // Shares that pass seat by seat can still add up to too little: six seats with 8 cards each have
  // 48.
  if (total < StandardDeck) return std::to_string(total) + " cards are not a deck";
  // With 52 different cards, the joker's presence means that one of the ordinary cards is missing.
  if (seen[JokerCode] && total == StandardDeck) return "52 cards with the joker";
  return {};
}

}  // namespace

// Fills every slot up to MaxHandSlots whatever the number of seats; RecordDeal cuts the row to its
// seats' length when it writes.
SeatLine SeatLineOf(const PlayerRecord& player, const HandRow& hand) {
  SeatLine line{player.Title,       player.Dealt,     player.CardsLeft,
                player.FirstSprite, player.NextTitle, player.Points};
  for (std::size_t slot = 1; slot <= MaxHandSlots; ++slot) line[SeatFields - 1 + slot] = hand[slot];
  return line;
}

SeatRecord ReadSeatRecord(const std::string& cardFilePath, Seat seat) {
  const ProfileReader file(cardFilePath);
  const std::string text(file.String(PlayerSection, SeatKey(seat), "0", SeatLineBuffer));
  // The number of seats is brought into range before it decides how many slots are read, because
  // the file may hold any value.
  return SeatRecordOf(SplitSeatLine(text), SeatsInRange(SeatsOf(file)));
}

int RecordedSeats(const std::string& cardFilePath) { return SeatsOf(ProfileReader(cardFilePath)); }

std::array<bool, 1000> FindRecordCopies(const std::string& cardFilePrefix) {
  std::array<bool, 1000> present{};
  const std::string folderPath = FolderOf(cardFilePrefix);
  const std::string stem = FileNameOf(cardFilePrefix);
  DIR* folder = ::opendir(folderPath.c_str());
  // A folder that cannot be opened counts as one without copies.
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
                            LocalRules rules, int seats) {
  DealRecordReport report;
  // Must come before the write below, which replaces the very file this copies.
  CopyPreviousRecord(paths, report);
  // From here on seats bounds the indexes into players and hands.
  seats = SeatsInRange(seats);
  std::vector<ProfileEntry> entries;
  // A record of four seats leaves the key out, and SeatsOf reads the missing key back as
  // DefaultSeats.
  if (seats != DefaultSeats) entries.push_back({SeatsKey, std::to_string(seats)});
  for (Seat seat = 0; seat < seats; ++seat) {
    const auto i = static_cast<std::size_t>(seat);
    entries.push_back({SeatKey(seat), JoinNumbers(SeatLineOf(players[i], hands[i]), SeatLineLengthOf(seats))});
  }
  // The record is written anew from the deal: nothing of the old file is carried over.
  if (rules.none()) {
    // The plain write takes one section; house rules need a second, so that case builds the whole
    // text below.
    report.Write = WriteProfileFile(paths.CardFilePath, PlayerSection, entries);
    return report;
  }
  ProfileText text({});
  for (const ProfileEntry& entry : entries) text.Set(PlayerSection, entry.Key, entry.Value);
  for (const ProfileEntry& entry : RulesEntries(rules)) text.Set(RulesSection, entry.Key, entry.Value);
  report.Write = WriteProfileText(paths.CardFilePath, text);
  return report;
}

// Each early return leaves Playable false with a Reason set; the seats read up to that point
// remain in the result.
DealRecordRead ReadDealRecord(const std::string& cardFilePath) {
  DealRecordRead result;
  if (!IsRegularFile(cardFilePath)) {
    result.Reason = "no record file";
    return result;
  }
  const ProfileReader file(cardFilePath);
  if (file.Status() != ReadStatus::Ok) {
    // The shift by 20 turns bytes into MiB for the message.
    result.Reason = file.Status() == ReadStatus::TooLarge
                        ? "record file is larger than " + std::to_string(MaxProfileBytes >> 20) + " MiB"
                        : "record file cannot be read";
    return result;
  }
  result.Seats = SeatsOf(file);
  // Must precede the loop, where Seats bounds the indexes into Players and Hands.
  if (!IsSeatCount(result.Seats)) {
    result.Reason = "Players " + std::to_string(result.Seats) + " is not 3..6";
    return result;
  }
  for (Seat seat = 0; seat < result.Seats; ++seat) {
    // Find tells a missing key from a row of zeros, which the default used in ReadSeatRecord does
    // not.
    const auto text = file.Find(PlayerSection, SeatKey(seat), SeatLineBuffer);
    if (!text) {
      result.Reason = SeatKey(seat) + " is missing";
      return result;
    }
    const SeatLine line = SplitSeatLine(*text);
    for (int k = 0; k < SeatLineLengthOf(result.Seats); ++k) {
      // Tested on the raw numbers, since SeatRecordOf would clamp 40000 to 32767 without a sign.
      // Numbers past this record's row length are ignored.
      if (line[static_cast<std::size_t>(k)] == ClampTo16Bits(line[static_cast<std::size_t>(k)])) continue;
      result.Reason = SeatText(seat) + "number " + std::to_string(k + 1) + " is outside 16 bits";
      return result;
    }
    const SeatRecord record = SeatRecordOf(line, result.Seats);
    result.Players[static_cast<std::size_t>(seat)] = record.Player;
    result.Hands[static_cast<std::size_t>(seat)] = record.Hand;
  }
  // Read before the position is checked, so the rules are filled in even when the deal turns out
  // not to be playable.
  result.Rules = ReadRules(file);
  result.Reason = CheckPosition(result.Players, result.Hands, result.Seats);
  // CheckPosition returns an empty text when it finds nothing wrong, so Playable and Reason cannot
  // disagree.
  result.Playable = result.Reason.empty();
  return result;
}

}  // namespace ratoba
