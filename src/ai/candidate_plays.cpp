#include "ai/candidate_plays.h"

#include <algorithm>
#include <bit>

#include "core/rules.h"

namespace ratoba {
namespace {

struct HandByPosition {
  std::array<std::array<int, 4>, RankCount + 2> slots{};  // the slots at each position, ascending
  std::array<int, RankCount + 2> counts{};
  int joker = 0;  // the joker's slot, 0 when not held
};

HandByPosition SortIntoPositions(const HandRow& hand, int dealt, const FieldState& field) {
  HandByPosition h;
  for (int s = 1; s <= dealt; ++s) {
    const CardCode card = hand[s];
    if (card < 1 || card > JokerCode) continue;
    if (IsJoker(card)) {
      if (h.joker == 0) h.joker = s;
      continue;
    }
    const int p = field.StrengthOfRank(RankOf(card));
    if (p >= 1 && p <= RankCount && h.counts[p] < 4) h.slots[p][h.counts[p]++] = s;
  }
  return h;
}

class Collector {
 public:
  Collector(const HandRow& hand, int dealt, const FieldState& field, ErrorReporter& errors, CandidateList& list,
            LocalRules rules)
      : hand_(hand), dealt_(dealt), field_(field), errors_(errors), list_(list), rules_(rules) {}

  // Judges the raised set as the table would and keeps it when legal and new.
  void Try(unsigned mask) {
    if (mask == 0 || list_.count >= MaxCandidates) return;
    if (field_.FieldKind != PlayNone && std::popcount(mask) != field_.FieldCount) return;
    for (int i = 0; i < list_.count; ++i)
      if (SlotMaskOf(list_.plays[i]) == mask) return;
    RaisedSlots raised{};
    for (int s = 1; s <= MaxHandSlots; ++s) raised[s] = (mask >> s) & 1u;
    const SelectionVerdict verdict =
        CheckSelection(hand_, dealt_, raised, std::popcount(mask), field_, errors_, rules_);
    if (verdict.Legal) list_.plays[list_.count++] = verdict.Order;
  }

 private:
  const HandRow& hand_;
  int dealt_;
  const FieldState& field_;
  ErrorReporter& errors_;
  CandidateList& list_;
  LocalRules rules_;
};

// Whether the suits of a group decide its legality or its effect on this table: a lock in force,
// a lock that an answer may make, or the ♠3 that answers a lone joker.
bool SuitsMatter(const FieldState& field, LocalRules rules) {
  if (field.FieldKind != PlayGroup) return false;
  return rules.has(LocalRule::SuitLock) || (rules.has(LocalRule::SpadeThree) && field.LoneJoker());
}

// Every set of the cards at each position, with and without the joker.
void CollectSuitedGroups(const HandByPosition& h, Collector& collect) {
  const unsigned joker = h.joker != 0 ? 1u << h.joker : 0u;
  for (int p = 1; p <= RankCount; ++p) {
    for (unsigned pick = 1; pick < (1u << h.counts[p]); ++pick) {
      unsigned mask = 0;
      for (int k = 0; k < h.counts[p]; ++k)
        if ((pick >> k & 1u) != 0) mask |= 1u << h.slots[p][k];
      collect.Try(mask);
      if (joker != 0) collect.Try(mask | joker);
    }
  }
  collect.Try(joker);
}

void CollectGroups(const HandByPosition& h, const CandidateShape& shape, Collector& collect) {
  const unsigned joker = h.joker != 0 ? 1u << h.joker : 0u;
  for (int p = 1; p <= RankCount; ++p) {
    unsigned mask = 0;
    for (int k = 0; k < h.counts[p]; ++k) {
      mask |= 1u << h.slots[p][k];
      const bool whole = k + 1 == h.counts[p];
      if (!shape.splitGroups && !whole) continue;
      collect.Try(mask);
      if (joker != 0 && shape.jokerCombos) collect.Try(mask | joker);
    }
  }
  collect.Try(joker);
}

// Windows of positions start..end: held throughout (the joker may then add a card above or stand
// in for an inner card), or missing one inner position that the joker fills.
void CollectSequences(const HandByPosition& h, const CandidateShape& shape, Collector& collect) {
  const unsigned joker = h.joker != 0 && shape.jokerCombos ? 1u << h.joker : 0u;
  for (int start = 1; start <= RankCount; ++start) {
    unsigned mask = 0;
    int missing = 0;
    for (int end = start; end <= RankCount; ++end) {
      if (h.counts[end] == 0) {
        if (end == start || ++missing > 1) break;
        continue;
      }
      mask |= 1u << h.slots[end][0];
      const int length = end - start + 1;
      if (missing == 0 && length >= 3) collect.Try(mask);
      if (joker != 0 && length >= 2) collect.Try(mask | joker);
      // The joker standing in for a card that is held, which then stays in the hand.
      for (int inner = start + 1; joker != 0 && missing == 0 && inner < end; ++inner)
        collect.Try((mask & ~(1u << h.slots[inner][0])) | joker);
    }
  }
}

}  // namespace

unsigned SlotMaskOf(const PlayOrder& play) {
  unsigned mask = 0;
  for (int e = 1; e <= play.Count && e <= MaxPlayCards; ++e)
    if (play.Slots[e] >= 1 && play.Slots[e] <= MaxHandSlots) mask |= 1u << play.Slots[e];
  return mask;
}

CandidateList LegalPlays(const HandRow& hand, int dealt, const FieldState& field, const CandidateShape& shape,
                         ErrorReporter& errors, LocalRules rules) {
  CandidateList list;
  dealt = std::clamp(dealt, 0, MaxHandSlots);
  const HandByPosition h = SortIntoPositions(hand, dealt, field);
  Collector collect(hand, dealt, field, errors, list, rules);
  if (SuitsMatter(field, rules))
    CollectSuitedGroups(h, collect);
  else if (field.FieldKind != PlaySequence)
    CollectGroups(h, shape, collect);
  if (field.FieldKind != PlayGroup) CollectSequences(h, shape, collect);
  return list;
}

}  // namespace ratoba
