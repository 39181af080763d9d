// A hand played on plain arrays, every seat deciding with the planner: the turns, passing, the
// clearing of the table, going out, the revolution, the end at the third seat out, the titles with
// the decay rule and the points. It follows the game's own turn rules move for move, without a
// table to show it, so a stronger seat can play thousands of sampled hands per decision.
#pragma once

#include <array>

#include "core/cards.h"
#include "core/errors.h"
#include "core/field.h"

namespace ratoba {

struct PlayoutPosition {
  std::array<HandRow, SeatCount> hands{};  // slots 1..cardsLeft[s] hold seat s's cards
  std::array<int, SeatCount> cardsLeft{};
  std::array<int, SeatCount> titles{};      // this hand's titles, read by the decay rule
  std::array<int, SeatCount> nextTitles{};  // the titles earned by going out so far
  FieldState field;
  Seat current = 0;     // whose turn it is
  Seat lastPlayed = 0;  // who made the last play; the table clears when the turn comes back there
  int finished = 0;     // seats out so far
  bool decayOn = false;
  bool ended = false;
};

// Counts reports instead of showing them: a playout that meets one is not used.
class CountedErrors final : public ErrorReporter {
 public:
  void ReportInternalError(int) override { ++count; }
  int count = 0;
};

// The planner's move for the seat whose turn it is (kind 0: a pass).
PlayOrder PlannerMove(const PlayoutPosition& position, ErrorReporter& errors);
// The planner's move for a seat holding slots 1..held of the row, facing the field.
PlayOrder PlannerMoveFor(Seat seat, const HandRow& hand, int held, const FieldState& field, ErrorReporter& errors);

// Lays the current seat's play (kind 0: a pass), settles its going out and the end of the hand,
// and passes the turn on as the game does.
void ApplyTurn(PlayoutPosition& position, const PlayOrder& order, ErrorReporter& errors);

// The points the hand brings each seat once it has ended.
std::array<int, SeatCount> HandPoints(const PlayoutPosition& position);

// Plays on with the planner for every seat until the hand ends, or until the watched seat's
// points can no longer change. Returns the watched seat's points; false in ok when an internal
// error was met (the result is then not to be used).
int PlayOutHand(PlayoutPosition& position, Seat watched, bool& ok);

}  // namespace ratoba
