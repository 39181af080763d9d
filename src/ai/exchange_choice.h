// The cards a computer seat chooses to give away in the exchange, read off the move search.
#pragma once

#include "ai/search.h"
#include "core/slot_list.h"

namespace ratoba {

// The want (1 or 2; brought into 1..14) slots of request.hand to give, weak singles first, then
// weak pairs, then cards of plays of three or more, and only when those fall short strong singles
// and pairs. The field is ignored: the exchange comes before the first play, with the table empty
// and no revolution. Reports 392 for a plan that cannot supply want cards (one of fewer cards) and
// 391 when no plan could; the list then holds only the slots found (none after 391).
SlotList ChooseGiveaway(const SearchRequest& request, int want, SearchStats* stats = nullptr);

}  // namespace ratoba
