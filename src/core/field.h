// The play on the table and the revolution flag.
#pragma once

#include <array>
#include <cstdint>

#include "core/cards.h"

namespace ratoba {

// 0: empty table (or a pass), 1: group, 2: sequence.
enum PlayKind : int { PlayNone = 0, PlayGroup = 1, PlaySequence = 2 };

struct FieldState {
  int FieldKind = PlayNone;
  int FieldCount = 0;
  CardCode FieldStrength = NoCard;  // the representative card, not its strength
  bool Revolution = false;
  // House rules' state of the table, cleared with it: the jack back reverses the order in force
  // until the table clears, and a lock holds the plays to one set of suits (bit s for suit s).
  bool JackBack = false;
  std::uint8_t LockedSuits = 0;

  // The order in force is reversed when exactly one of the revolution and the jack back is set.
  bool OrderReversed() const { return Revolution != JackBack; }
  int StrengthOfRank(int rank) const { return StrengthOf(rank, OrderReversed()); }
  // Strength position of the play on the table in the order in force now.
  int TablePosition() const { return StrengthOf(RankOf(FieldStrength), OrderReversed()); }
  // The table holds the joker played alone.
  bool LoneJoker() const { return FieldKind == PlayGroup && FieldCount == 1 && IsJoker(FieldStrength); }
  void Clear() { FieldKind = PlayNone, FieldCount = 0, FieldStrength = NoCard, JackBack = false, LockedSuits = 0; }
};

inline constexpr int MaxPlayCards = 14;
inline constexpr int ShortestRun = 3;      // a sequence holds at least three consecutive ranks
inline constexpr int RevolutionGroup = 4;  // a group of exactly four cards reverses the order

// A play handed over: kind, number of cards and hand slots with the representative first.
struct PlayOrder {
  int Kind = PlayNone;
  int Count = 0;
  std::array<int, MaxPlayCards + 1> Slots{};  // 1..Count used
};

}  // namespace ratoba
