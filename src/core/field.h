// The play on the table and the revolution flag.
#pragma once

#include <array>

#include "core/cards.h"

namespace ratoba {

// 0: empty table (or a pass), 1: group, 2: sequence.
enum PlayKind : int { PlayNone = 0, PlayGroup = 1, PlaySequence = 2 };

struct FieldState {
  int FieldKind = PlayNone;
  int FieldCount = 0;
  CardCode FieldStrength = NoCard;  // the representative card, not its strength
  bool Revolution = false;

  int StrengthOfRank(int rank) const { return StrengthOf(rank, Revolution); }
  // Strength position of the play on the table in the order in force now.
  int TablePosition() const { return StrengthOf(RankOf(FieldStrength), Revolution); }
  void Clear() { FieldKind = PlayNone, FieldCount = 0, FieldStrength = NoCard; }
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
