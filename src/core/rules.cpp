#include "core/rules.h"

#include <algorithm>
#include <utility>

namespace ratoba {
namespace {

// The raised cards as found in slot order: ordinary slots with their positions, and the joker.
struct Selection {
  int Count = 0;                               // entries of Slots/Positions in use
  std::array<int, MaxHandSlots + 2> Slots{};      // 1..Count
  std::array<int, MaxHandSlots + 2> Positions{};  // parallel to Slots
  int JokerSlot = 0;                           // 0 when the joker is not raised
  bool JokerUsed = false;
};

Selection GatherRaised(const HandRow& hand, int dealt, const RaisedSlots& raised, const FieldState& field) {
  Selection sel;
  for (int s = 1; s <= dealt; ++s) {
    const CardCode card = hand[s];
    if (card < 1 || card > JokerCode || !raised[s]) continue;
    if (IsJoker(card)) {
      sel.JokerSlot = s;
      continue;
    }
    ++sel.Count;
    sel.Slots[sel.Count] = s;
    sel.Positions[sel.Count] = field.StrengthOfRank(RankOf(card));
  }
  return sel;
}

SelectionVerdict Legal(PlayKind kind, const Selection& sel) {
  SelectionVerdict v;
  if (sel.Count < 1 || sel.Count > MaxPlayCards) return v;
  v.Legal = true;
  v.Order.Kind = kind;
  v.Order.Count = sel.Count;
  std::copy_n(sel.Slots.begin() + 1, sel.Count, v.Order.Slots.begin() + 1);
  return v;
}

void Append(Selection& sel, int slot, int position) {
  ++sel.Count;
  sel.Slots[sel.Count] = slot;
  sel.Positions[sel.Count] = position;
}

// One card raised, the joker or an ordinary card.
SelectionVerdict CheckSingle(Selection sel, const FieldState& field, ErrorReporter& errors) {
  const bool ordinary = sel.JokerSlot == 0;
  if (!ordinary) Append(sel, sel.JokerSlot, 0);
  switch (field.FieldKind) {
    case PlayNone:
      return Legal(PlayGroup, sel);
    case PlayGroup:
      if (ordinary && (IsJoker(field.FieldStrength) || field.TablePosition() >= sel.Positions[1])) return {};
      return Legal(PlayGroup, sel);
    default:
      errors.ReportInternalError(SingleOnSequence);
      return {};
  }
}

// The selection as a group at the given position: legal on an empty table or on a weaker group.
// A sequence on the table is never beaten; sequenceError (when not 0) reports it as impossible.
SelectionVerdict GroupOnTable(const Selection& sel, int position, const FieldState& field, int sequenceError,
                              ErrorReporter& errors) {
  switch (field.FieldKind) {
    case PlayNone:
      return Legal(PlayGroup, sel);
    case PlayGroup:
      if (field.TablePosition() < position) return Legal(PlayGroup, sel);
      return {};
    default:
      if (sequenceError != 0) errors.ReportInternalError(sequenceError);
      return {};
  }
}

// One ordinary card and the joker: a pair, the joker second.
SelectionVerdict CheckJokerPair(Selection sel, const FieldState& field, ErrorReporter& errors) {
  const int position = sel.Positions[1];
  Append(sel, sel.JokerSlot, position);
  return GroupOnTable(sel, position, field, JokerPairOnSequence, errors);
}

SelectionVerdict CheckGroup(Selection sel, const FieldState& field, ErrorReporter& errors) {
  const int position = sel.Positions[1];
  for (int i = 3; i <= sel.Count; ++i)
    if (sel.Positions[i] != position) return {};
  if (sel.JokerSlot != 0) Append(sel, sel.JokerSlot, position);
  return GroupOnTable(sel, position, field, 0, errors);
}

// Exchange sort of the slots and positions together into ascending positions.
void SortByPosition(Selection& sel) {
  for (int i = 1; i < sel.Count; ++i) {
    for (int j = i + 1; j <= sel.Count; ++j) {
      if (sel.Positions[j] >= sel.Positions[i]) continue;
      std::swap(sel.Positions[i], sel.Positions[j]);
      std::swap(sel.Slots[i], sel.Slots[j]);
    }
  }
}

void InsertAfter(Selection& sel, int index, int slot, int position) {
  for (int k = sel.Count; k > index; --k) {
    sel.Slots[k + 1] = sel.Slots[k];
    sel.Positions[k + 1] = sel.Positions[k];
  }
  sel.Slots[index + 1] = slot;
  sel.Positions[index + 1] = position;
  ++sel.Count;
}

// Fills each gap of the sorted positions with the joker; false when a gap cannot be filled.
bool CloseGaps(Selection& sel) {
  for (int i = 1; i < sel.Count; ++i) {
    if (sel.Positions[i + 1] == sel.Positions[i] + 1) continue;
    if (sel.JokerSlot == 0 || sel.JokerUsed) return false;
    InsertAfter(sel, i, sel.JokerSlot, sel.Positions[i] + 1);
    sel.JokerUsed = true;
  }
  return true;
}

SelectionVerdict CheckSequence(Selection sel, int selectedCount, const FieldState& field,
                               ErrorReporter& errors) {
  if (field.FieldKind == PlayGroup) return {};
  SortByPosition(sel);
  if (selectedCount < ShortestRun) return {};
  if (!CloseGaps(sel)) return {};
  if (sel.JokerSlot != 0 && !sel.JokerUsed) Append(sel, sel.JokerSlot, sel.Positions[sel.Count] + 1);
  switch (field.FieldKind) {
    case PlayNone:
      return Legal(PlaySequence, sel);
    case PlaySequence:
      if (field.TablePosition() < sel.Positions[1]) return Legal(PlaySequence, sel);
      return {};
    default:
      // Unreachable while the group table is turned away above; kept as the consistency report.
      errors.ReportInternalError(SequenceOnGroup);
      return {};
  }
}

SelectionVerdict CheckStandard(const Selection& sel, int selectedCount, const FieldState& field,
                               ErrorReporter& errors) {
  if (selectedCount == 0) return {};
  if (field.FieldKind != PlayNone && field.FieldCount != selectedCount) return {};
  const int found = sel.Count + (sel.JokerSlot != 0 ? 1 : 0);
  if (found != selectedCount) return {};
  if (selectedCount == 1) return CheckSingle(sel, field, errors);
  if (selectedCount == 2 && sel.JokerSlot != 0) return CheckJokerPair(sel, field, errors);
  if (sel.Positions[1] == sel.Positions[2]) return CheckGroup(sel, field, errors);
  return CheckSequence(sel, selectedCount, field, errors);
}

// The suits of the play's ordinary cards, bit s for suit s.
std::uint8_t SuitsOf(const HandRow& hand, const PlayOrder& order) {
  std::uint8_t suits = 0;
  for (int e = 1; e <= order.Count; ++e)
    if (!IsJoker(hand[order.Slots[e]]))
      suits |= static_cast<std::uint8_t>(1u << SuitOf(hand[order.Slots[e]]));
  return suits;
}

// The standard rules, then the house rules: the ♠3 on a lone joker, the lock, and why a rule alone
// refused the cards.
SelectionVerdict Judge(const HandRow& hand, const Selection& sel, int selectedCount, const FieldState& field,
                       ErrorReporter& errors, LocalRules rules) {
  if (selectedCount == 1 && sel.Count == 1 && sel.JokerSlot == 0 &&
      AnswersLoneJoker(hand[sel.Slots[1]], 1, field, rules))
    return Legal(PlayGroup, sel);
  SelectionVerdict v = CheckStandard(sel, selectedCount, field, errors);
  if (v.Legal && field.LockedSuits != 0 && (SuitsOf(hand, v.Order) & ~field.LockedSuits) != 0) {
    v = {};
    v.Refusal = RuleRefusal::Lock;
  }
  if (!v.Legal && v.Refusal == RuleRefusal::None && field.JackBack) {
    FieldState normal = field;
    normal.JackBack = false;
    normal.LockedSuits = 0;
    Selection inNormalOrder = sel;
    for (int i = 1; i <= sel.Count; ++i)
      inNormalOrder.Positions[i] = normal.StrengthOfRank(RankOf(hand[sel.Slots[i]]));
    CountedErrors ignored;
    if (CheckStandard(inNormalOrder, selectedCount, normal, ignored).Legal) v.Refusal = RuleRefusal::JackBack;
  }
  return v;
}

}  // namespace

bool AnswersLoneJoker(CardCode card, int count, const FieldState& field, LocalRules rules) {
  return rules.has(LocalRule::SpadeThree) && card == SpadeThreeCard && count == 1 && field.LoneJoker();
}

SelectionVerdict CheckSelection(const HandRow& hand, int dealt, const RaisedSlots& raised, int selectedCount,
                                const FieldState& field, ErrorReporter& errors, LocalRules rules) {
  if (selectedCount == 0) return {};
  if (field.FieldKind != PlayNone && field.FieldCount != selectedCount) return {};
  return Judge(hand, GatherRaised(hand, std::clamp(dealt, 0, MaxHandSlots), raised, field), selectedCount, field,
               errors, rules);
}

SelectionVerdict JudgePlay(const HandRow& hand, const PlayOrder& play, const FieldState& field,
                           ErrorReporter& errors, LocalRules rules) {
  if (play.Count < 1 || play.Count > MaxPlayCards) return {};
  if (field.FieldKind != PlayNone && field.FieldCount != play.Count) return {};
  // The play's slots in slot order, as the raised cards are read.
  std::array<int, MaxPlayCards + 1> slots = play.Slots;
  for (int i = 2; i <= play.Count; ++i)
    for (int j = i; j > 1 && slots[j - 1] > slots[j]; --j) std::swap(slots[j - 1], slots[j]);
  Selection sel;
  for (int e = 1; e <= play.Count; ++e) {
    const int slot = slots[e];
    if (slot < 1 || slot > MaxHandSlots || hand[slot] < 1 || hand[slot] > JokerCode) return {};
    if (IsJoker(hand[slot]))
      sel.JokerSlot = slot;
    else
      Append(sel, slot, field.StrengthOfRank(RankOf(hand[slot])));
  }
  return Judge(hand, sel, play.Count, field, errors, rules);
}

}  // namespace ratoba
