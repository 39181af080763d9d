// Judging the human's raised cards against the play on the table.
#pragma once

#include <array>
#include <cstdint>

#include "core/cards.h"
#include "core/errors.h"
#include "core/field.h"
#include "core/local_rules.h"

namespace ratoba {

// Raised state of the human's slots 1..16; entry 0 unused.
using RaisedSlots = std::array<bool, MaxHandSlots + 1>;

// Why a house rule alone refused cards that the standard rules would let the seat lay.
enum class RuleRefusal : std::uint8_t {
  None,
  Lock,      // the table is locked to other suits
  JackBack,  // the jack back has reversed the order: the cards are not stronger now
};

struct SelectionVerdict {
  bool Legal = false;
  PlayOrder Order;  // Kind and Count are set only when Legal; Slots in play order, representative first
  RuleRefusal Refusal = RuleRefusal::None;  // set only when not Legal
};

// Reads slots 1..dealt of the hand (dealt is brought into 0..16) and reports 211 or 212 for a
// field that cannot arise. A selected count that does not match the raised cards is never legal.
// The house rules judge too: the lock of the field, and the ♠3 on a lone joker.
SelectionVerdict CheckSelection(const HandRow& hand, int dealt, const RaisedSlots& raised, int selectedCount,
                                const FieldState& field, ErrorReporter& errors, LocalRules rules = {});

// The play's slots (distinct, in any order) judged as CheckSelection judges those cards raised.
SelectionVerdict JudgePlay(const HandRow& hand, const PlayOrder& play, const FieldState& field,
                           ErrorReporter& errors, LocalRules rules = {});

// A lone ♠3 laid on a lone joker: legal under スペ3返し whatever the order and the lock.
bool AnswersLoneJoker(CardCode card, int count, const FieldState& field, LocalRules rules);

}  // namespace ratoba
