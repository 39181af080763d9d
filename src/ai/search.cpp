#include "ai/search.h"

#include <algorithm>
#include <bit>

#include "ai/exchange_choice.h"
#include "ai/hand_analysis.h"

namespace ratoba {
namespace {

int GroupTerm(const SearchState& state, const PlanStep& step) {
  switch (step.Count) {
    case 1: {
      const int weight = SearchWeight(state, step.Representative);
      return weight > 0 ? 1 : (weight == 0 ? 0 : -2);
    }
    case 2:
      return -1;
    case 3:
      return 1;
    case 4:
      return state.HandValue < 0 ? 5 : 2;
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

int StepTerm(const SearchState& state, const PlanStep& step) {
  return step.Kind == PlayGroup ? GroupTerm(state, step) : SequenceTerm(step);
}

void ClearResult(SearchState& state) {
  state.ResultKind = PlayNone;
  state.ResultCount = 0;
  state.ResultSlots.fill(0);
}

void TakeStep(SearchState& state, const PlanStep& step, int count) {
  state.ResultKind = step.Kind;
  state.ResultCount = count;
  state.ResultSlots = step.Slots;
}

// Empty table: the first step with the greatest number of cards.
void ReadLead(SearchState& state, int level) {
  int chosen = 1;
  for (int k = 2; k <= level; ++k)
    if (state.Steps[k].Count > state.Steps[chosen].Count) chosen = k;
  TakeStep(state, state.Steps[chosen], state.Steps[chosen].Count);
}

// A play on the table: the first step of its kind, large enough and stronger, cut to the table's size.
void ReadAnswer(SearchState& state, int level) {
  const FieldState& field = state.Field;
  for (int k = 1; k <= level; ++k) {
    const PlanStep& step = state.Steps[k];
    if (step.Kind != field.FieldKind || step.Count < field.FieldCount) continue;
    if (!BeatsTable(field, step.Representative)) continue;
    TakeStep(state, step, field.FieldCount);
    return;
  }
  ClearResult(state);
}

// Copies the seat's slots once (a value outside the card codes counts as empty), adds up
// HandValue and indexes the first work hand by search-order position.
void ReadSeatHand(SearchState& state, const HandRow* row, WorkHand& hand) {
  state.Cards.fill(NoCard);
  state.HandValue = 0;
  for (int s = 1; s <= state.SlotCount; ++s) {
    const CardCode card = (*row)[s];
    state.Cards[s] = (card >= 1 && card <= JokerCode) ? card : NoCard;
    if (state.Cards[s] != NoCard) state.HandValue += CardWeight(state.Cards[s], state.Field.Revolution);
  }
  const PositionTable positions = InvertOrder(*state.SearchOrder);
  hand = IndexHand(state.Cards, state.SlotCount, positions);
  for (int s = 1; s <= state.SlotCount; ++s) {
    const CardCode card = state.Cards[s];
    state.CardPositions[s] = (card == NoCard || card == JokerCode) ? 0 : positions[RankOf(card)];
  }
}

}  // namespace

int SearchWeight(const SearchState& state, CardCode card) {
  if (IsJoker(card)) return JokerWeight;
  const int rank = RankOf(card);
  return rank >= 1 && rank <= RankCount ? state.RankWeights[rank] : 0;
}

void BeginSearch(SearchState& state, const SearchRequest& request, int mode, int want, WorkHand& hand) {
  state.BestScore = NoPlanYet;
  ClearResult(state);
  state.SearchMode = mode;
  state.SearchSeat = request.seat;
  state.SlotCount = request.hand != nullptr ? std::clamp(request.dealt, 0, MaxPlanSteps) : 0;
  state.WantCount = want;
  state.ProofShow = request.proofOn;
  state.Field = request.field;
  state.SearchOrder = (state.Field.Revolution || mode == SearchExchange) ? &ReversedOrder : &NormalOrder;
  state.Hand = request.hand;
  state.Errors = request.errors;
  state.Hook = request.hook;
  state.LeafLevel = 0;
  state.CompletePlans = 0;
  for (int r = 1; r <= RankCount; ++r)
    state.RankWeights[r] = CardWeight(CardOf(0, r), state.Field.Revolution);
  ReadSeatHand(state, request.hand, hand);
}

void ExploreLevel(SearchState& state, int level, const WorkHand& hand) {
  if (level > MaxPlanSteps) return;
  // The cut: ScoreSoFar(level - 1) is ScorePlan(level - 1), summed as the steps were chosen.
  if (state.BestScore != NoPlanYet && level > 5 && state.ScoreSoFar[level - 1] < state.BestScore) return;
  if (MakeGroupStep(state, level, hand, true)) FollowStep(state, level, hand);
  if (MakeRunStep(state, level, hand, true)) FollowStep(state, level, hand);
  if (MakeGroupStep(state, level, hand, false)) FollowStep(state, level, hand);
  if (MakeRunStep(state, level, hand, false)) FollowStep(state, level, hand);
}

bool MakeGroupStep(SearchState& state, int level, const WorkHand& hand, bool withJoker) {
  const int joker = hand.JokerSlot();
  if (withJoker && joker == NoSlot) return false;
  PlanStep& step = state.Steps[level];
  step.Count = 0;
  if (hand.Positions != 0) {
    const int p = std::countr_zero(hand.Positions);
    for (std::uint32_t mask = hand.ByPosition[p]; mask != 0; mask &= mask - 1)
      step.Slots[++step.Count] = std::countr_zero(mask);
  }
  if (step.Count == 0 && !withJoker) return false;
  if (withJoker) step.Slots[++step.Count] = joker;
  step.Kind = PlayGroup;
  step.Representative = state.Cards[step.Slots[1]];
  step.WithJoker = withJoker;
  return true;
}

bool MakeRunStep(SearchState& state, int level, const WorkHand& hand, bool withJoker) {
  const int joker = hand.JokerSlot();
  if (withJoker && joker == NoSlot) return false;
  const RunList run = FindRun(hand, 3, withJoker);
  if (run.Length == 0) return false;
  const auto runEnd = run.Slots.begin() + 1 + run.Length;
  if (withJoker && std::find(run.Slots.begin() + 1, runEnd, joker) == runEnd) return false;
  PlanStep& step = state.Steps[level];
  std::copy(run.Slots.begin() + 1, runEnd, step.Slots.begin() + 1);
  step.Kind = PlaySequence;
  step.Count = run.Length;
  step.Representative = state.Cards[step.Slots[1]];
  step.WithJoker = withJoker;
  return true;
}

void FollowStep(SearchState& state, int level, const WorkHand& hand) {
  const PlanStep& step = state.Steps[level];
  state.ScoreSoFar[level] = (level > 1 ? state.ScoreSoFar[level - 1] : 0) + StepTerm(state, step);
  if (hand.Held == step.Count) {
    ++state.CompletePlans;
    if (state.SearchMode == SearchPlay) {
      ScorePlayPlan(state, level);
    } else {
      ScoreExchangePlan(state, level);
    }
    return;
  }
  WorkHand rest = hand;
  for (int k = 1; k <= step.Count; ++k) rest.Remove(step.Slots[k], state.CardPositions[step.Slots[k]]);
  ExploreLevel(state, level + 1, rest);
}

int ScorePlan(const SearchState& state, int n) {
  int score = 0;
  for (int k = 1; k <= n; ++k) score += StepTerm(state, state.Steps[k]);
  return score;
}

void ShowCompletePlan(SearchState& state, int level) {
  state.LeafLevel = level;
  if (!state.ProofShow || state.Hook == nullptr || state.Hand == nullptr) return;
  if (!state.Hook->ShowPlan(state.SearchSeat, level, state.Steps, *state.Hand)) state.ProofShow = false;
}

void ScorePlayPlan(SearchState& state, int level) {
  ShowCompletePlan(state, level);
  const int score = ScorePlan(state, level);
  if (score < state.BestScore) return;
  state.BestScore = score;
  if (state.Field.FieldKind == PlayNone) {
    ReadLead(state, level);
  } else {
    ReadAnswer(state, level);
  }
}

bool BeatsTable(const FieldState& field, CardCode card) {
  if (IsJoker(field.FieldStrength)) return false;
  if (IsJoker(card)) return true;
  return field.TablePosition() < field.StrengthOfRank(RankOf(card));
}

PlayOrder ChoosePlay(const SearchRequest& request, SearchStats* stats) {
  SearchState state;
  WorkHand hand;
  BeginSearch(state, request, SearchPlay, 0, hand);
  ExploreLevel(state, 1, hand);
  if (stats != nullptr) stats->CompletePlans = state.CompletePlans;
  PlayOrder play;
  play.Kind = state.ResultKind;
  play.Count = std::clamp(state.ResultCount, 0, MaxPlayCards);
  std::copy_n(state.ResultSlots.begin() + 1, play.Count, play.Slots.begin() + 1);
  return play;
}

}  // namespace ratoba
