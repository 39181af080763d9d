// What one seat is shown of the table: the one function that builds a seat's view. It picks,
// field by field, what the seat may know (its own cards, the others' counts, everything played
// and discarded, its own part of the exchange, the public state); nothing else is ever read.
#pragma once

#include <array>
#include <string>

#include "game/game.h"
#include "session/json.h"
#include "session/messages.h"

namespace ratoba::session {

// What the table waits for: the seat and the kind of decision ("play", "exchange", "discard",
// "continue", "start"), with the number of cards an exchange wants or a discard allows at most.
struct Waiting {
  Seat seat = -1;  // -1: nothing
  std::string kind;
  int count = 0;
};

struct SeatInfo {
  std::string name;
  bool human = false;      // a player sits there (false: the computer plays it)
  bool connected = false;  // the player's connection is up
  bool host = false;
};

// The table's public state beside the game's.
struct PublicTable {
  long long turn = 0;  // the number the next action names
  bool started = false;
  bool over = false;
  bool exchangeSettled = true;  // the cards the seats receive in this hand's exchange are theirs now
  std::array<SeatInfo, MaxSeats> seats;  // 0..settings.seats-1
  Waiting waiting;
  TableSettings settings;
};

// Writes the member "view" of an update for the viewer.
void WriteSeatView(JsonWriter& out, const Game& game, Seat viewer, const PublicTable& table);

}  // namespace ratoba::session
