// The cards a seat must give (its strongest) or is proposed to give (its weakest).
#pragma once

#include "core/cards.h"
#include "core/errors.h"
#include "core/slot_list.h"

namespace ratoba {

// |amount| slots among 1..dealt: for amount < 0 the joker first, then the ranks from the two down;
// for amount > 0 the ranks from the three up, the joker never. Reports 101 when the hand runs out,
// and the slots found so far stand.
SlotList PickExchangeCards(const HandRow& hand, int dealt, int amount, ErrorReporter& errors);

}  // namespace ratoba
