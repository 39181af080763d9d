// What one seat may know of the hand in progress, and nothing more: the game fills it for the seat
// whose decision it is, and the stronger computer players read only this.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "ai/planner_rules.h"
#include "core/cards.h"
#include "core/field.h"
#include "core/local_rules.h"

namespace ratoba {

// A set of card codes 1..53, bit c for code c.
using CardMask = std::uint64_t;
constexpr CardMask CardBit(CardCode card) { return CardMask{1} << card; }

// Every card played this hand, in the order played.
struct PlayedCards {
  std::array<CardCode, 54> played{};
  int playedCount = 0;

  void Add(const CardCode* cards, int count) {
    for (int i = 0; i < count && playedCount < static_cast<int>(played.size()); ++i)
      played[playedCount++] = cards[i];
  }
  CardMask PlayedMask() const {
    CardMask mask = 0;
    for (int i = 0; i < playedCount; ++i) mask |= CardBit(played[i]);
    return mask;
  }
};

// One turn of the hand so far: a play (its cards in HandLog::cards from firstCard on) or a pass.
struct TurnRecord {
  Seat seat = 0;
  bool passed = false;
  FieldState before;  // the table the seat faced
  int firstCard = 0;
  int count = 0;
};

inline constexpr int MaxTurnRecords = 512;  // a hand has at most 54 plays and five passes after each

// The hand so far as the game logs it: the cards played, and the turns that played them. A seat is
// handed only the cards (the log's turns are large, and copied for every decision they cost time).
struct HandLog {
  PlayedCards cards;
  std::array<TurnRecord, MaxTurnRecords> turns{};
  int turnCount = 0;

  // Empties the log for a new hand. Only the entries in use are cleared: the log is large, and a
  // hand uses a small part of it.
  void Clear() {
    std::fill_n(cards.played.begin(), cards.playedCount, NoCard);
    std::fill_n(turns.begin(), turnCount, TurnRecord{});
    cards.playedCount = 0;
    turnCount = 0;
  }
  // Adds one turn: count cards played, or a pass when count is 0.
  void Record(Seat seat, const FieldState& before, const CardCode* played, int count) {
    const int first = cards.playedCount;
    cards.Add(played, count);
    if (turnCount < MaxTurnRecords)
      turns[turnCount++] = {seat, count == 0, before, first, cards.playedCount - first};
  }
};

struct SeatKnowledge {
  Seat seat = 0;
  HandRow hand{};  // the seat's own row; slots 1..dealt are read
  int dealt = 0;
  FieldState field;
  bool jokerInDeck = false;
  bool decayOn = false;
  int seats = DefaultSeats;                // seats 0..seats-1 play
  std::array<int, MaxSeats> titles{};     // the titles of this hand (the exchange followed them)
  std::array<int, MaxSeats> cardsLeft{};  // every seat's card count
  std::array<int, MaxSeats> places{};     // 1..seats-1 for a seat that has gone out, else 0
  Seat lastPlayedSeat = 0;                 // who made the last play (the leader before any)

  // The exchange as this seat saw it: the partner it swapped with, what it gave and received.
  Seat partner = 0;
  std::array<CardCode, 2> given{};
  int givenCount = 0;
  std::array<CardCode, 2> received{};
  int receivedCount = 0;

  // The house rules in force and what they show the table: the suits of the play on the table
  // (bit s for suit s) and whether it holds the joker, which a lock is judged on; the direction of
  // play (+1 in seat order, -1 reversed); the cards discarded after tens, seen by all.
  LocalRules rules;
  std::uint8_t tableSuits = 0;
  bool tableJoker = false;
  int direction = 1;
  CardMask discarded = 0;
  // The titles the seats out have taken (a foul takes the lowest one free) and how many fouled.
  std::array<int, MaxSeats> outTitles{};
  int fouls = 0;

  PlayedCards log;  // the cards played this hand
  // The turns of this hand, who played what on which table and who passed, where the caller keeps
  // them (valid for the decision only; none: the turns are not known).
  const HandLog* turns = nullptr;

  CardMask OwnMask() const {
    CardMask mask = 0;
    for (int s = 1; s <= dealt && s <= MaxHandSlots; ++s)
      if (hand[s] >= 1 && hand[s] <= JokerCode) mask |= CardBit(hand[s]);
    return mask;
  }
  // The cards the seat has seen leave play: played or discarded.
  CardMask GoneMask() const { return log.PlayedMask() | discarded; }

  // The house rules as the seat's planner sees them; knowsRules false: it only obeys them.
  PlannerRules PlannerView(bool knowsRules = true) const {
    PlannerRules view;
    view.rules = rules;
    view.knowsRules = knowsRules;
    view.jokerUnseen = jokerInDeck && ((OwnMask() | GoneMask()) & CardBit(JokerCode)) == 0;
    view.tableSuits = tableSuits;
    view.tableJoker = tableJoker;
    return view;
  }
};

}  // namespace ratoba
