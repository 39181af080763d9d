// The card model: card codes, the two strength orders, the deck and the seats.
#pragma once

#include <array>
#include <cstdint>

#include "core/random.h"

namespace ratoba {

// 0 no card, 1..52 = suit * 13 + rank (suit 0..3, rank 1..13), 53 the joker.
using CardCode = int;
inline constexpr CardCode NoCard = 0;
inline constexpr CardCode JokerCode = 53;
inline constexpr int JokerSuit = 4;
inline constexpr int RankCount = 13;

// The ranks the house rules act on, by name (the ace is 1, the jack 11).
inline constexpr int ThreeRank = 3, FiveRank = 5, EightRank = 8, NineRank = 9, TenRank = 10, JackRank = 11;

constexpr int FloorDiv(int a, int b) {
  const int q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

constexpr int SuitOf(CardCode code) { return FloorDiv(code - 1, 13); }
constexpr int RankOf(CardCode code) { return code - SuitOf(code) * 13; }
constexpr CardCode CardOf(int suit, int rank) { return suit == JokerSuit ? JokerCode : suit * 13 + rank; }
constexpr bool IsJoker(CardCode code) { return SuitOf(code) == JokerSuit; }
// The ♠3 (suit 0 is spades), which answers a lone joker under スペ3返し.
inline constexpr CardCode SpadeThreeCard = CardOf(0, ThreeRank);

// Strength positions 1 (weakest) .. 13; entry 0 is unused.
using OrderTable = std::array<int, 14>;
inline constexpr OrderTable NormalOrder{0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 2};
inline constexpr OrderTable ReversedOrder = [] {
  OrderTable reversed{};
  for (int p = 1; p <= RankCount; ++p) reversed[p] = NormalOrder[RankCount + 1 - p];
  return reversed;
}();

// The position of each rank 1..13 in each order (entry 0 unused).
struct OrderPositions {
  std::array<int, 14> normal{}, reversed{};
};
inline constexpr OrderPositions RankPositions = [] {
  OrderPositions positions;
  for (int p = 1; p <= RankCount; ++p) {
    positions.normal[NormalOrder[p]] = p;
    positions.reversed[ReversedOrder[p]] = p;
  }
  return positions;
}();

// Position 1..13 of the rank in the order in force; 14 for a value in neither table.
constexpr int StrengthOf(int rank, bool revolution) {
  if (rank < 1 || rank > RankCount) return 14;
  return revolution ? RankPositions.reversed[rank] : RankPositions.normal[rank];
}

// Cards[1..DeckCount] are the cards not yet drawn; Cards[DeckCount] is the top card.
struct Deck {
  std::array<CardCode, 54> Cards{};
  int DeckCount = 0;
};

// Mask bits: 1 leaves out the joker, 2^r the four cards of rank r, 2^(14+s) suit s.
inline constexpr std::uint32_t LeaveOutJoker = 1;
int BuildDeck(Deck& deck, std::uint32_t mask, UniformSource& random);
CardCode DrawCard(Deck& deck);

using Seat = int;
inline constexpr int SeatCount = 4;
inline constexpr int HandSlots = 16;
constexpr Seat NextSeat(Seat s) { return (s + 1) % SeatCount; }

struct PlayerRecord {
  int Title = 0;
  int Dealt = 0;
  int CardsLeft = 0;
  int FirstSprite = 0;
  int NextTitle = 0;
  int Points = 0;
};
using Players = std::array<PlayerRecord, SeatCount>;

// The titles of PlayerRecord::Title and NextTitle, lowest to highest; the lowest is named after
// the game.
inline constexpr int TitleRatoba = 0;
inline constexpr int TitlePoor = 1;
inline constexpr int TitleRich = 2;
inline constexpr int TitleTycoon = 3;
inline constexpr int TitleCount = 4;
constexpr bool IsTitle(int value) { return value >= TitleRatoba && value <= TitleTycoon; }

// The cards each title swaps before a hand's first play, by title: the lowest and the highest
// title swap two each way, the middle ones one. Negative: the seat gives its strongest cards;
// positive: it chooses the cards it gives.
inline constexpr std::array<int, TitleCount> ExchangeAmounts = {-2, -1, 1, 2};
// The exchange amount of a title; 0 for a value that is no title.
constexpr int ExchangeAmountOf(int title) { return IsTitle(title) ? ExchangeAmounts[title] : 0; }

// Slots 1..16 of one seat; slot 0 is unused.
using HandRow = std::array<CardCode, HandSlots + 1>;
using Hands = std::array<HandRow, SeatCount>;

}  // namespace ratoba
