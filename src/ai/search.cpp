#include "ai/search.h"

#include <algorithm>
#include <bit>

#include "ai/hand_analysis.h"
#include "ai/rule_moves.h"
#include "ai/rule_values.h"

namespace ratoba {
namespace {

// weight is the CardWeight of the step's representative.
int GroupTerm(const SearchState& state, const PlanStep& step, int weight) {
  switch (step.Count) {
    case 1:
      return weight > 0 ? 1 : (weight == 0 ? 0 : -2);
    case 2:
      return -1;
    case 3:
      return 1;
    case 4:
      return state.tables.HandValue < 0 ? 5 : 2;
    default:
      // Four of a kind with the joker: it sheds five cards, but as it cannot start a revolution it
      // earns only the plain term of a four, never the bonus a revolution brings a weak hand.
      return 2;
  }
}

int SequenceTerm(const PlanStep& step) {
  if (step.Count >= 6) return 3;
  if (step.Count >= 4) return 2;
  return 0;
}

int StepTerm(const SearchState& state, const PlanStep& step, int weight) {
  return step.Kind == PlayGroup ? GroupTerm(state, step, weight) : SequenceTerm(step);
}

// Empty table: the first step with the greatest number of cards.
void ReadLead(SearchState& state, int level) {
  const int chosen = FirstGreatestStep(state, level, 0);
  TakeStep(state, state.work.Steps[chosen], state.work.Steps[chosen].Count);
}

// A play on the table: the first step of its kind, large enough and stronger, cut to the table's size.
void ReadAnswer(SearchState& state, int level) {
  const FieldState& field = state.in.Field;
  for (int k = 1; k <= level; ++k) {
    const PlanStep& step = state.work.Steps[k];
    if (step.Kind != field.FieldKind || step.Count < field.FieldCount) continue;
    if (!SearchBeatsTable(state, step.Representative)) continue;
    TakeStep(state, step, field.FieldCount);
    return;
  }
  ClearSearchResult(state);
}

constexpr std::uint32_t Bit(int n) { return std::uint32_t{1} << n; }

// Copies the seat's slots once (a value outside the card codes counts as empty), adds up
// HandValue, indexes the cards by search-order position and fills the first work hand with them.
void ReadSeatHand(SearchState& state, const HandRow* row, WorkHand& hand) {
  const bool reversed = state.in.SearchOrder == &ReversedOrder;
  SearchTables& tables = state.tables;
  tables.Cards.fill(NoCard);
  tables.PositionSlots.fill(0);
  tables.SlotWeights.fill(0);
  tables.JokerSlots = 0;
  tables.HandValue = 0;
  hand = {};
  for (int s = 1; s <= state.in.SlotCount; ++s) {
    const CardCode card = (*row)[s];
    if (card < 1 || card > JokerCode) continue;
    tables.Cards[s] = card;
    tables.SlotWeights[s] = SearchWeight(state, card);
    tables.HandValue += tables.SlotWeights[s];
    const int p = card == JokerCode ? 0 : StrengthOf(RankOf(card), reversed);
    if (p == 0) {
      tables.JokerSlots |= Bit(s);
    } else if (p >= 1 && p <= RankCount) {
      tables.PositionSlots[p] |= Bit(s);
      hand.Positions |= Bit(p);
    } else {
      continue;  // a rank the order does not hold
    }
    hand.Slots |= Bit(s);
    ++hand.Held;
  }
}

int JokerSlot(const SearchState& state, const WorkHand& hand) {
  const std::uint32_t jokers = state.tables.JokerSlots & hand.Slots;
  return jokers != 0 ? std::countr_zero(jokers) : NoSlot;
}

// The slots still held of the cards at position p.
std::uint32_t HeldAt(const SearchState& state, const WorkHand& hand, int p) {
  return state.tables.PositionSlots[p] & hand.Slots;
}

// The hand a step leaves for the next level.
WorkHand WithoutStep(const WorkHand& hand, const PlanStep& step, const StepTake& take) {
  return {hand.Held - step.Count, hand.Slots & ~take.Slots, hand.Positions & ~take.Positions};
}

// The strength of each rank in the order in force, which the table's play is beaten in; the
// weight of each rank in the lasting order (the revolution's: a jack back ends with the round),
// which the plan is built and scored in; and the strength of the table's play (NoSlot when the
// joker leads it: nothing beats that).
void ReadStrengths(SearchState& state) {
  const FieldState& field = state.in.Field;
  SearchTables& tables = state.tables;
  for (int r = 1; r <= RankCount; ++r) {
    tables.RankStrengths[r] = StrengthOf(r, field.OrderReversed());
    tables.RankWeights[r] = RankWeight(r, field.Revolution);
  }
  tables.TableStrength = IsJoker(field.FieldStrength) ? NoSlot : field.TablePosition();
}

// The step builders, given the level's joker slot (NoSlot when it holds none).
bool GroupStep(SearchState& state, int level, WorkHand hand, int joker, bool withJoker) {
  if (withJoker && joker == NoSlot) return false;
  PlanStep& step = state.work.Steps[level];
  StepTake& take = state.work.Takes[level];
  take = {};
  step.Count = 0;
  if (hand.Positions != 0) {
    const int p = std::countr_zero(hand.Positions);
    take.Slots = HeldAt(state, hand, p);
    take.Positions = Bit(p);
    for (std::uint32_t mask = take.Slots; mask != 0; mask &= mask - 1)
      step.Slots[++step.Count] = std::countr_zero(mask);
  }
  if (step.Count == 0 && !withJoker) return false;
  if (withJoker) {
    step.Slots[++step.Count] = joker;
    take.Slots |= Bit(joker);
  }
  step.Kind = PlayGroup;
  step.Representative = state.tables.Cards[step.Slots[1]];
  step.WithJoker = withJoker;
  return true;
}

// Writes the run of the given shape as Steps[level]: the lowest slot of each position, the joker
// in the gap; a position empties with its last card.
void WriteRunStep(SearchState& state, int level, WorkHand hand, const RunShape& run, int joker) {
  PlanStep& step = state.work.Steps[level];
  StepTake& take = state.work.Takes[level];
  take = {};
  for (int i = 1; i <= run.Length; ++i) {
    const int p = run.Start + i - 1;
    const std::uint32_t held = p == run.Gap ? Bit(joker) : HeldAt(state, hand, p);
    const int slot = std::countr_zero(held);
    if (p != run.Gap && (held & (held - 1)) == 0) take.Positions |= Bit(p);
    take.Slots |= Bit(slot);
    step.Slots[i] = slot;
  }
  step.Kind = PlaySequence;
  step.Count = run.Length;
  step.Representative = state.tables.Cards[step.Slots[1]];
  step.WithJoker = run.Gap != 0;  // a run built with the joker option always holds it
}

bool RunStep(SearchState& state, int level, WorkHand hand, int joker, bool withJoker) {
  if (withJoker && joker == NoSlot) return false;
  const RunShape run = withJoker ? FindRunShape(hand.Positions, ShortestRun, true, true)
                                 : FirstRunShape(hand.Positions, ShortestRun);
  // With the joker option the step exists only when the joker stands in the run.
  if (run.Length == 0 || (withJoker && run.Gap == 0)) return false;
  WriteRunStep(state, level, hand, run, joker);
  return true;
}

// The inputs of the search, from the request.
void ReadInputs(SearchInputs& in, const SearchRequest& request, int mode, int want, BestPlanReader read) {
  in.SearchSeat = request.seat;
  in.SlotCount = request.hand != nullptr ? std::clamp(request.dealt, 0, MaxPlanSteps) : 0;
  in.SearchMode = mode;
  in.WantCount = want;
  in.Field = request.field;
  in.Rules = request.rules;
  in.KnowsRules = in.Rules.any() && in.Rules.knowsRules;
  in.SearchOrder = (in.Field.Revolution || mode == SearchExchange) ? &ReversedOrder : &NormalOrder;
  in.Hand = request.hand;
  in.Errors = request.errors;
  in.Hook = request.hook;
  in.ReadBestPlan = read;
}

void BeginSearch(SearchState& state, const SearchRequest& request, int mode, int want, BestPlanReader read,
                 WorkHand& hand) {
  state.out.BestScore = NoPlanYet;
  ClearSearchResult(state);
  state.out.CompletePlans = 0;
  ReadInputs(state.in, request, mode, want, read);
  state.work.ProofShow = request.proofOn;
  state.work.LeafLevel = 0;
  ReadStrengths(state);
  ReadSeatHand(state, request.hand, hand);
  state.tables.HeldSlots = hand.Slots;
  if (state.in.Rules.any()) ReadRuleSlots(state);
}

// Shows the complete plan Steps[1..level] through the hook while ProofShow is set.
void ShowCompletePlan(SearchState& state, int level) {
  const SearchInputs& in = state.in;
  SearchWork& work = state.work;
  work.LeafLevel = level;
  if (!work.ProofShow || in.Hook == nullptr || in.Hand == nullptr) return;
  if (!in.Hook->ShowPlan(in.SearchSeat, level, work.Steps, *in.Hand)) work.ProofShow = false;
}

// Counts and shows the complete plan Steps[1..level] and reads it when it is the best so far. Out of
// line: FollowStep runs for every step built and should save no registers for the rarer leaf.
[[gnu::noinline]] void TakeCompletePlan(SearchState& state, int level, int score) {
  ++state.out.CompletePlans;
  ShowCompletePlan(state, level);
  if (score < state.out.BestScore) return;  // the rules' term of a plan never raises it
  if (state.in.KnowsRules) score += RulePlanTerm(state, level);
  if (score < state.out.BestScore) return;
  state.out.BestScore = score;
  state.in.ReadBestPlan(state, level);
}

void FollowStep(SearchState& state, int level, WorkHand hand);

// Tries the group and run builders, with and without the joker, and follows each step built.
void ExploreLevel(SearchState& state, int level, WorkHand hand) {
  if (level > MaxPlanSteps) return;
  // The cut: ScoreSoFar[level - 1] is the score of the steps chosen so far.
  const int best = state.out.BestScore;
  if (best != NoPlanYet && level > CutDepth && state.work.ScoreSoFar[level - 1] < best) return;
  const int joker = JokerSlot(state, hand);
  if (joker != NoSlot) {  // the joker builders build nothing without it
    if (GroupStep(state, level, hand, joker, true)) FollowStep(state, level, hand);
    if (RunStep(state, level, hand, joker, true)) FollowStep(state, level, hand);
  }
  if (GroupStep(state, level, hand, joker, false)) FollowStep(state, level, hand);
  if (RunStep(state, level, hand, joker, false)) FollowStep(state, level, hand);
}

// Scores the plan when Steps[level] plays the last cards of the hand, else explores the next level.
void FollowStep(SearchState& state, int level, WorkHand hand) {
  const PlanStep& step = state.work.Steps[level];
  int term = StepTerm(state, step, state.tables.SlotWeights[step.Slots[1]]);
  if (state.in.KnowsRules && step.Count >= RuleTermCount) term += RuleStepTerm(state, step);
  const int score = (level > 1 ? state.work.ScoreSoFar[level - 1] : 0) + term;
  state.work.ScoreSoFar[level] = score;
  if (hand.Held == step.Count) {
    TakeCompletePlan(state, level, score);
    return;
  }
  ExploreLevel(state, level + 1, WithoutStep(hand, step, state.work.Takes[level]));
}

// The move the best plan so far leads to.
// Under house rules the answer obeys them, and a planner that plays for them leads with them in
// mind.
void ReadPlayPlan(SearchState& state, int level) {
  const bool lead = state.in.Field.FieldKind == PlayNone;
  if (lead && state.in.KnowsRules) {
    ReadRuleLead(state, level);
  } else if (lead) {
    ReadLead(state, level);
  } else if (state.in.Rules.any()) {
    ReadRuleAnswer(state, level);
  } else {
    ReadAnswer(state, level);
  }
}

}  // namespace

void ClearSearchResult(SearchState& state) {
  state.out.ResultKind = PlayNone;
  state.out.ResultCount = 0;
  state.out.ResultSlots.fill(0);
}

void TakeStep(SearchState& state, const PlanStep& step, int count) {
  state.out.ResultKind = step.Kind;
  state.out.ResultCount = count;
  state.out.ResultSlots = step.Slots;
}

int FirstGreatestStep(const SearchState& state, int level, std::uint32_t skipped) {
  int chosen = 0;
  for (int k = 1; k <= level; ++k) {
    if ((skipped >> k & 1u) != 0) continue;
    if (chosen == 0 || state.work.Steps[k].Count > state.work.Steps[chosen].Count) chosen = k;
  }
  return chosen != 0 ? chosen : 1;
}

void RunSearch(SearchState& state, const SearchRequest& request, int mode, int want, BestPlanReader read,
               SearchStats* stats) {
  WorkHand hand;
  BeginSearch(state, request, mode, want, read, hand);
  ExploreLevel(state, 1, hand);
  if (stats != nullptr) *stats = {state.out.CompletePlans, state.out.BestScore};
}

PlayOrder ChoosePlay(const SearchRequest& request, SearchStats* stats) {
  SearchState state;
  RunSearch(state, request, SearchPlay, 0, ReadPlayPlan, stats);
  PlayOrder play;
  play.Kind = state.out.ResultKind;
  play.Count = std::clamp(state.out.ResultCount, 0, MaxPlayCards);
  std::copy_n(state.out.ResultSlots.begin() + 1, play.Count, play.Slots.begin() + 1);
  return play;
}

}  // namespace ratoba
