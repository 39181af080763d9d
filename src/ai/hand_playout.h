// A hand played out with the planner for every seat, on the hand state the game itself plays on,
// without a table to show it, so a stronger seat can play thousands of sampled hands per decision.
#pragma once

#include "ai/planner_memo.h"
#include "ai/planner_rules.h"
#include "core/cards.h"
#include "core/errors.h"
#include "core/field.h"
#include "core/hand_state.h"

namespace ratoba {

// A playout's position: the hand state with rows that close up as cards leave.
using PlayoutPosition = HandState;

// The planner's move for the seat whose turn it is (kind 0: a pass), under the position's house
// rules; after tens, the slots it discards. A memo (when given) answers the turns worked out before.
PlayOrder PlannerMove(const PlayoutPosition& position, ErrorReporter& errors, PlannerMemo* memo = nullptr);
// The planner's move for a seat holding slots 1..held of the row, facing the field.
PlayOrder PlannerMoveFor(Seat seat, const HandRow& hand, int held, const FieldState& field,
                         ErrorReporter& errors, const PlannerRules& rules = {}, PlannerMemo* memo = nullptr);

// Whether a seat other than the given one holds the joker.
bool JokerWithAnother(const PlayoutPosition& position, Seat seat);

// Plays on with the planner for every seat until the hand ends, or until the watched seat's
// points can no longer change. Returns the watched seat's points; false in ok when an internal
// error was met (the result is then not to be used).
int PlayOutHand(PlayoutPosition& position, Seat watched, bool& ok, PlannerMemo* memo = nullptr);

}  // namespace ratoba
