// The deal record Zcard.CRD, its numbered copies Zcard.000 … Zcard.999, and reading it back for a replay.
#pragma once

#include <array>
#include <string>

#include "core/cards.h"
#include "core/local_rules.h"
#include "store/file_access.h"
#include "store/paths.h"

namespace ratoba {

// Title, Dealt, CardsLeft, FirstSprite, NextTitle, Points, then the row's slots: 1 … 16 at four seats,
// 1 … RowSlotsOf(seats) at any other number. SeatLine holds the longest; a record writes its seats' length.
inline constexpr int SeatFields = 6;
inline constexpr int RecordSlots = RowSlotsOf(DefaultSeats);
inline constexpr int SeatLineLength = SeatFields + RecordSlots;  // of four seats
constexpr int SeatLineLengthOf(int seats) { return SeatFields + RowSlotsOf(seats); }
using SeatLine = std::array<int, SeatFields + MaxHandSlots>;

struct SeatRecord {
  PlayerRecord Player;
  HandRow Hand{};
};

SeatLine SeatLineOf(const PlayerRecord& player, const HandRow& hand);

// Reads key "Player" + seat as the numbers of a seat at the record's number of seats (22 at four; a missing
// key reads as all zeros). Each number is clamped to the 16-bit range of the record's fields where it is
// read. No check that the seat is playable.
SeatRecord ReadSeatRecord(const std::string& cardFilePath, Seat seat);

// The number of seats a record was dealt to: its key Players of section Player, 4 when it has none; the
// value as written otherwise (ReadDealRecord refuses one outside 3..6).
int RecordedSeats(const std::string& cardFilePath);

// What RecordDeal managed to do. None of its failures stops the game, and none damages a file on disk.
struct DealRecordReport {
  bool CopyMade = false;  // the previous record went to a numbered copy
  int CopyNumber = -1;    // its number 0 … 999
  WriteResult Copy;       // fails when there was a previous record but it could not be copied
  int DeletesFailed = 0;  // old copies that should have gone but are still there
  WriteResult Write;      // the new record
  bool CopyFailed() const { return !Copy; }
  bool WriteFailed() const { return !Write; }
  bool AllDone() const { return Copy && DeletesFailed == 0 && Write; }
  // What was lost, for the player: the new record's failure, else the copy's. Old copies left behind
  // lose nothing.
  WriteResult Kept() const { return Write ? Copy : Write; }
};

// Copies the previous record (when there is one) to the number after the newest copy, keeps only the ten
// newest copies (counting on from 999 to 000: 995 … 999 and 000 … 004 are ten), then writes a new record of the seats (section Player alone; at other than four
// seats its first key Players names their number) in one atomic replacement. Only
// names of CardFilePrefix followed by exactly three digits count as copies: no other file is counted or
// deleted. Old copies are deleted only after the new copy was made, and the new record is written even when
// the copy failed, so that a retry replays the deal in play.
// With house rules on, the record keeps them too, in a section Rules after section Player.
DealRecordReport RecordDeal(const ProgramPaths& paths, const Players& players, const Hands& hands,
                            LocalRules rules = {}, int seats = DefaultSeats);

// The recorded deal, checked to be a position the game can play from.
struct DealRecordRead {
  bool Playable = false;
  std::string Reason;  // why it is not, in a few words, when Playable is false
  ratoba::Players Players{};
  ratoba::Hands Hands{};
  LocalRules Rules;  // the house rules the deal was played under; none for a record without them
  int Seats = DefaultSeats;  // the seats dealt to, Players[0..Seats)
};

// Refuses a missing, unreadable or too large file, a number of seats outside 3..6, a missing key, a number
// outside 16 bits, a Title outside 0..seats-1 or titles that are not each of them once, a Dealt that is no
// share of the deck (13 or 14 at four seats, 17 or 18 at three, 10 or 11 at five, 8 or 9 at six), a
// CardsLeft other than Dealt, a NextTitle other than 0, a FirstSprite that does not follow from the Dealt
// values, a card outside 1..53 in slots 1..Dealt, a card above Dealt, a card dealt twice, fewer than 52
// cards, and 52 cards with the joker or 53 without it. A playable record comes back exactly as written.
DealRecordRead ReadDealRecord(const std::string& cardFilePath);

// The numbers of the copies of the record present in the prefix's folder (exactly three digits).
std::array<bool, 1000> FindRecordCopies(const std::string& cardFilePrefix);

}  // namespace ratoba
