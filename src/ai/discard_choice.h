// The cards a computer seat discards after a group with tens (10捨て).
#pragma once

#include "ai/planner_rules.h"
#include "core/cards.h"
#include "core/field.h"
#include "core/slot_list.h"

namespace ratoba {

// Up to most (0..4) slots among 1..held of the row to discard, none allowed: the cards the
// planner's best plan for the rest of the hand finds hardest to get rid of (weak singles, the
// weakest first, then the middle singles, then weak pairs whole), never a card that wins tricks
// or that a rule in force makes worth keeping, and never the last card a seat may go out on
// without a foul. A hand of at most most cards is discarded whole: that is going out.
SlotList ChooseDiscards(const HandRow& hand, int held, int most, const FieldState& field,
                        const PlannerRules& rules);

}  // namespace ratoba
