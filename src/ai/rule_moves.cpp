#include "ai/rule_moves.h"

#include <bit>
#include <cstdint>

#include "ai/rule_values.h"

namespace ratoba {
namespace {

constexpr std::uint32_t Bit(int n) { return std::uint32_t{1} << n; }

// The cards chosen to lay, in play order (the representative first).
struct Pick {
  int Count = 0;
  std::array<int, MaxPlayCards + 1> Slots{};
  void Add(int slot) { Slots[++Count] = slot; }
  std::uint32_t Mask() const {
    std::uint32_t mask = 0;
    for (int e = 1; e <= Count; ++e) mask |= Bit(Slots[e]);
    return mask;
  }
};

// The step's natural cards of the given suits, one a suit, and its joker for one suit missing:
// exactly `need` cards, or false.
bool PickSuits(const SearchState& state, const PlanStep& step, std::uint8_t suits, int need,
               bool jokerAllowed, Pick& pick) {
  pick = {};
  int joker = NoSlot;
  std::uint8_t covered = 0;
  for (int e = 1; e <= step.Count; ++e) {
    const CardCode card = state.tables.Cards[step.Slots[e]];
    if (IsJoker(card)) {
      joker = step.Slots[e];
      continue;
    }
    const auto bit = static_cast<std::uint8_t>(1u << SuitOf(card));
    if ((suits & bit) == 0 || (covered & bit) != 0) continue;
    covered |= bit;
    pick.Add(step.Slots[e]);
  }
  if (pick.Count + 1 == need && jokerAllowed && joker != NoSlot) pick.Add(joker);
  return pick.Count == need;
}

// The cards of the step to lay on the table's play: under a lock its suits exactly; else, when
// the planner plays for the lock, the suits of the table's play, which then locks it; else the
// step's first cards.
Pick PickAnswer(const SearchState& state, const PlanStep& step, bool& legal) {
  const FieldState& field = state.in.Field;
  const int need = field.FieldCount;
  Pick pick;
  legal = true;
  if (step.Kind == PlayGroup && field.LockedSuits != 0) {
    legal = PickSuits(state, step, field.LockedSuits, need, true, pick);
    return pick;
  }
  const PlannerRules& rules = state.in.Rules;
  if (step.Kind == PlayGroup && rules.plays(LocalRule::SuitLock) && !rules.tableJoker &&
      rules.tableSuits != 0 && PickSuits(state, step, rules.tableSuits, need, false, pick))
    return pick;
  pick = {};
  for (int e = 1; e <= need; ++e) pick.Add(step.Slots[e]);
  return pick;
}

// Whether laying the pick would leave only cards that are forbidden to go out on (in the lasting
// order), while the pick itself is fair now: the seat would then be sure of a foul.
bool StrandsForbiddenCards(const SearchState& state, const PlanStep& step, const Pick& pick) {
  const std::uint32_t rest = state.tables.HeldSlots & ~pick.Mask();
  if (rest == 0 || HoldsFairCard(state, rest)) return false;
  const bool group = step.Kind == PlayGroup, reversed = state.in.Field.OrderReversed();
  for (int e = 1; e <= pick.Count; ++e)
    if (ForbiddenCard(state.in.Rules, state.tables.Cards[pick.Slots[e]], reversed, group)) return false;
  return true;
}

void TakePick(SearchState& state, int kind, const Pick& pick) {
  state.out.ResultKind = kind;
  state.out.ResultCount = pick.Count;
  state.out.ResultSlots.fill(0);
  for (int e = 1; e <= pick.Count; ++e) state.out.ResultSlots[e] = pick.Slots[e];
}

// The ♠3 on a lone joker clears the table and gives the seat the lead; not as its last card
// under 反則上がり, which would make it a foul. This and TakeAnswer stand out of line: most reads
// of an answer find no step to lay, and their loop then runs without a frame for the picks.
[[gnu::noinline]] bool AnswerWithSpadeThree(SearchState& state) {
  for (int s = 1; s <= state.in.SlotCount; ++s) {
    if (state.tables.Cards[s] != SpadeThreeCard) continue;
    if (state.tables.HeldSlots == Bit(s) && state.in.Rules.has(LocalRule::ForbiddenFinish)) return false;
    Pick pick;
    pick.Add(s);
    TakePick(state, PlayGroup, pick);
    return true;
  }
  return false;
}

// Lays the cards of the step that the rules allow on the table's play; false when there are none
// or when the planner that plays for the rules would be left with only forbidden cards.
[[gnu::noinline]] bool TakeAnswer(SearchState& state, const PlanStep& step) {
  bool legal = false;
  const Pick pick = PickAnswer(state, step, legal);
  if (!legal) return false;
  if (state.in.Rules.plays(LocalRule::ForbiddenFinish) && StrandsForbiddenCards(state, step, pick))
    return false;
  TakePick(state, step.Kind, pick);
  return true;
}

}  // namespace

void ReadRuleLead(SearchState& state, int level) {
  const bool fouls = state.in.Rules.plays(LocalRule::ForbiddenFinish);
  const bool cuts = state.in.Rules.plays(LocalRule::EightCut);
  // Bit k: Steps[k] is a fair step to go out on; an 8 group (a group that empties the 8s' position).
  std::uint32_t fair = 0, eights = 0;
  if (level >= 2 && (fouls || cuts)) {
    const std::uint32_t eightPosition = Bit(StrengthOf(EightRank, state.in.SearchOrder == &ReversedOrder));
    for (int k = 1; k <= level; ++k) {
      if (!ForbiddenStep(state, k)) fair |= Bit(k);
      if (state.work.Steps[k].Kind == PlayGroup && (state.work.Takes[k].Positions & eightPosition) != 0)
        eights |= Bit(k);
    }
  }
  std::uint32_t kept = 0;
  if (fouls && std::has_single_bit(fair)) kept |= fair;
  if (cuts && eights != 0) kept |= level == 2 ? ~eights : eights;  // two steps: the cut, then the last step
  const int chosen = FirstGreatestStep(state, level, kept);
  TakeStep(state, state.work.Steps[chosen], state.work.Steps[chosen].Count);
}

void ReadRuleAnswer(SearchState& state, int level) {
  const FieldState& field = state.in.Field;
  if (state.in.Rules.plays(LocalRule::SpadeThree) && field.LoneJoker() && AnswerWithSpadeThree(state)) return;
  for (int k = 1; k <= level; ++k) {
    const PlanStep& step = state.work.Steps[k];
    if (step.Kind != field.FieldKind || step.Count < field.FieldCount) continue;
    if (SearchBeatsTable(state, step.Representative) && TakeAnswer(state, step)) return;
  }
  if (state.out.ResultKind != PlayNone) ClearSearchResult(state);  // no step taken since the last clear
}

}  // namespace ratoba
