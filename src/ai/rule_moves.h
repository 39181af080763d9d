// The move read off the best plan under house rules: only plays the rules allow, and for the
// planner that plays for them, the choices a good player makes with them.
#pragma once

#include "ai/search.h"

namespace ratoba {

// Empty table, planner playing for the rules: under 反則上がり it keeps its last fair step for
// the end, and under 8切り it keeps its 8s to take the lead back (unless one step remains after).
void ReadRuleLead(SearchState& state, int level);

// A play on the table: the first step of its kind, large enough and stronger, whose cards obey
// the lock (the joker standing in for one missing suit). The planner playing for the rules
// answers a lone joker with the ♠3, locks the table when its cards allow, and never plays its
// last fair cards while forbidden ones stay behind.
void ReadRuleAnswer(SearchState& state, int level);

}  // namespace ratoba
