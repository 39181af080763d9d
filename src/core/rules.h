// Judging the human's raised cards against the play on the table.
#pragma once

#include <array>

#include "core/cards.h"
#include "core/errors.h"
#include "core/field.h"

namespace ratoba {

// Raised state of the human's slots 1..16; entry 0 unused.
using RaisedSlots = std::array<bool, HandSlots + 1>;

struct SelectionVerdict {
  bool Legal = false;
  PlayOrder Order;  // Kind and Count are set only when Legal; Slots in play order, representative first
};

// Reads slots 1..dealt of the hand (dealt is brought into 0..16) and reports 211 or 212 for a
// field that cannot arise. A selected count that does not match the raised cards is never legal.
SelectionVerdict CheckSelection(const HandRow& hand, int dealt, const RaisedSlots& raised, int selectedCount,
                                const FieldState& field, ErrorReporter& errors);

}  // namespace ratoba
