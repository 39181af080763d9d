// One hand in play as plain, copyable data, and the one function that applies a turn to it: the
// judge of the play, the cards leaving the hand, the revolution and the house rules' effects, going
// out, the clearing of the table, the turn moving on, and the titles at the end. The game wraps
// it with its pictures and pauses; the strong players' playouts use it bare.
#pragma once

#include <array>
#include <cstdint>

#include "core/cards.h"
#include "core/errors.h"
#include "core/field.h"
#include "core/local_rules.h"

namespace ratoba {

struct HandState {
  Hands hands{};                           // each seat's row, slots 1..RowEnd(seat)
  std::array<int, MaxSeats> cardsLeft{};   // the cards each seat still holds
  std::array<int, MaxSeats> rowEnd{};      // the last slot read when the rows keep their slots
  std::array<int, MaxSeats> titles{};      // this hand's titles, read by the decay rule
  std::array<int, MaxSeats> nextTitles{};  // the titles earned by going out so far
  std::array<int, MaxSeats> places{};      // 1.. in the order of going out, 0 while in
  int seats = DefaultSeats;                // seats 0..seats-1 play; the entries past them are unused
  FieldState field;
  Seat current = 0;             // whose turn it is
  Seat lastPlayed = 0;          // who made the last play; the table clears when the turn comes back there
  int finished = 0;             // seats out so far
  int fouls = 0;                // seats out on a forbidden finish, who take the titles from the lowest up
  int direction = 1;            // +1 in seat order, -1 reversed
  int discardDue = 0;           // the current seat's next turn is a discard of up to this many cards
  std::uint64_t discarded = 0;  // bit c: card c was discarded after tens
  std::uint8_t passed = 0;      // bit s: seat s passed since the last play
  std::uint8_t tableSuits = 0;  // the suits of the play on the table, bit s for suit s
  bool tableJoker = false;      // the play on the table holds the joker
  LocalRules rules;
  bool decayOn = false;
  // The game's rows keep every card in its slot (its sprite follows it) and read slots
  // 1..rowEnd; the playouts close the gaps and read slots 1..cardsLeft.
  bool keepSlots = false;
  bool ended = false;

  int RowEnd(Seat seat) const { return keepSlots ? rowEnd[seat] : cardsLeft[seat]; }
  Seat Following(Seat seat) const {
    const Seat next = seat + direction;  // no division: the turn moves on after every turn
    return next >= seats ? next - seats : (next < 0 ? next + seats : next);
  }
};

// What one turn caused, in the order it happened.
enum class HandEventKind : std::uint8_t {
  Revolution,  // value: the revolution flag now
  JackBack,    // value: 1 the jack back begins, 0 it ends with the table
  Lock,        // value: the locked suits, bit s for suit s
  Direction,   // value: the direction of play now, +1 or -1
  Cut,         // a group with an 8 cleared the table (after the Foul when it went out on them)
  SpadeThree,  // the ♠3 answered the lone joker and cleared the table
  Out,         // seat went out; value: its place
  Foul,        // seat went out on a forbidden finish; value: the title it takes
  Discard,     // seat discarded value cards
  DiscardDue,  // seat may now discard up to value cards
  Skip,        // seat was skipped
  Clear,       // the table was cleared
  End,         // the hand is over
};

struct HandEvent {
  HandEventKind kind;
  Seat seat;
  int value;
};

// Only events[0..count) are set: a turn writes a few, so the rest is left as it was.
struct TurnEffects {
  std::array<HandEvent, 24> events;
  int count = 0;
  int error = 0;  // the internal error that refused the turn, 0 when it was applied

  void Add(HandEventKind kind, Seat seat, int value = 0) {
    if (count < static_cast<int>(events.size())) events[count++] = {kind, seat, value};
  }
  bool Has(HandEventKind kind) const {
    for (int i = 0; i < count; ++i)
      if (events[i].kind == kind) return true;
    return false;
  }
};

// Applies the current seat's turn: a play (Kind 1 or 2, its slots in play order), a pass (Kind 0),
// or, while discardDue is set, a discard of order.Count slots (up to discardDue, 0 allowed; Kind is
// not read). A turn the rules refuse, and any turn of an ended hand, changes nothing: false, with
// IllegalTurn in the effects' error (the caller reports it or plays a legal turn instead). effects
// may be null.
bool ApplyTurn(HandState& hand, const PlayOrder& order, ErrorReporter& errors,
               TurnEffects* effects = nullptr);

// The turn is one ApplyTurn would apply (a pass always is, but not in place of a discard).
bool IsLegalTurn(const HandState& hand, const PlayOrder& order);

// A legal turn for a player that proposed none: no discard, a pass on a play, else the lead of the
// weakest single card in the order in force.
PlayOrder FallbackTurn(const HandState& hand);

// 天変地異 is due: the seat of the lowest title was dealt no joker and no card above 10 in the normal
// order (slots 1..dealt of its row), so it swaps its whole hand with the top title's.
bool UpheavalDue(LocalRules rules, const HandRow& lowest, int dealt);

// The points the hand brings each seat once it has ended.
std::array<int, MaxSeats> HandPoints(const HandState& hand);

}  // namespace ratoba
