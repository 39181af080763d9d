// Every legal play of a hand on the table in force, one per distinct set of ranks: suits never
// matter to the rules, so the plays that differ only in suits are the same move.
#pragma once

#include <array>

#include "core/cards.h"
#include "core/errors.h"
#include "core/field.h"
#include "core/local_rules.h"

namespace ratoba {

inline constexpr int MaxCandidates = 128;

struct CandidateList {
  int count = 0;
  std::array<PlayOrder, MaxCandidates> plays{};
};

struct CandidateShape {
  bool splitGroups = true;  // also the groups that leave cards of their rank in the hand
  bool jokerCombos = true;  // also the groups and sequences the joker completes
};

// The plays of slots 1..dealt that CheckSelection takes on this table, each in its play order.
// Groups come first, weakest rank first; then the sequences. Under house rules that make suits
// matter on this table (a lock, or one that a play may make, or the ♠3 on a lone joker) the groups
// of each set of suits are told apart.
CandidateList LegalPlays(const HandRow& hand, int dealt, const FieldState& field, const CandidateShape& shape,
                         ErrorReporter& errors, LocalRules rules = {});

// The slots of a play as a set (bit s for slot s), to tell plays apart.
unsigned SlotMaskOf(const PlayOrder& play);

}  // namespace ratoba
