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
// The number of seats at the table, from 3 to 6; four unless chosen otherwise. Seat 0 is the
// human, the others follow in turn order.
inline constexpr int MinSeats = 3;
inline constexpr int MaxSeats = 6;
inline constexpr int DefaultSeats = 4;
constexpr bool IsSeatCount(int seats) { return seats >= MinSeats && seats <= MaxSeats; }
// A number of seats as given, or four for a value outside 3..6.
constexpr int SeatsInRange(int seats) { return IsSeatCount(seats) ? seats : DefaultSeats; }
constexpr Seat NextSeat(Seat s, int seats) { return (s + 1) % seats; }

// A row holds the largest deal and the two slots the exchange parks its cards in: 20 for three
// seats (18 dealt), 16 for four, which the four-seat files and traces keep.
inline constexpr int FullDeckCards = 53;  // the 52 and the joker
constexpr int MostDealtOf(int seats) { return (FullDeckCards + seats - 1) / seats; }
constexpr int RowSlotsOf(int seats) { return MostDealtOf(seats) + 2; }
inline constexpr int MostDealt = MostDealtOf(MinSeats);
inline constexpr int MaxHandSlots = RowSlotsOf(MinSeats);

struct PlayerRecord {
  int Title = 0;
  int Dealt = 0;
  int CardsLeft = 0;
  int FirstSprite = 0;
  int NextTitle = 0;
  int Points = 0;
};
using Players = std::array<PlayerRecord, MaxSeats>;

// The titles of PlayerRecord::Title and NextTitle, 0 (the lowest, named after the game) up to
// seats - 1 (the top). Four seats: 0 ラトバ, 1 貧民, 2 富豪, 3 大富豪.
inline constexpr int TitleRatoba = 0;
constexpr int TopTitle(int seats) { return seats - 1; }
constexpr bool IsTitle(int value, int seats) { return value >= TitleRatoba && value <= TopTitle(seats); }

// The cards each title swaps before a hand's first play: the lowest and the top title swap two
// each way, the second-lowest and the second (from four seats up) one, the middle ones none.
// Negative: the seat gives its strongest cards; positive: it chooses the cards it gives. 0 for a
// value that is no title.
constexpr int ExchangeAmountOf(int title, int seats) {
  if (!IsTitle(title, seats)) return 0;
  if (title == TitleRatoba) return -2;
  if (title == TopTitle(seats)) return 2;
  if (seats < 4) return 0;
  if (title == TitleRatoba + 1) return -1;
  return title == TopTitle(seats) - 1 ? 1 : 0;
}

// Slots 1..MaxHandSlots of one seat; slot 0 is unused.
using HandRow = std::array<CardCode, MaxHandSlots + 1>;
using Hands = std::array<HandRow, MaxSeats>;

}  // namespace ratoba
