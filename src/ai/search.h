// The move search: every way of playing out the seat's hand, scored, and the move read off the best.
#pragma once

#include <array>
#include <cstdint>

#include "ai/hand_analysis.h"
#include "ai/plan.h"
#include "ai/planner_rules.h"
#include "ai/weights.h"
#include "core/cards.h"
#include "core/errors.h"
#include "core/field.h"

namespace ratoba {

// Sees each complete plan before it is scored, while the search's ProofShow is set.
class ProofHook {
 public:
  virtual ~ProofHook() = default;
  // plan(1..leafLevel) are the steps; hand is the seat's row, to show the faces.
  // Returns false to stop showing plans for the rest of this search (the Skip button).
  virtual bool ShowPlan(int seat, int leafLevel, const Plan& plan, const HandRow& hand) = 0;
};

struct SearchRequest {
  int seat = 0;
  const HandRow* hand = nullptr;  // slots 1..dealt are searched; never written
  int dealt = 0;                  // brought into 0..MaxPlanSteps
  FieldState field;               // never written
  bool proofOn = false;
  ErrorReporter* errors = nullptr;  // may be null: reports are then dropped
  ProofHook* hook = nullptr;        // may be null: no plan is shown
  PlannerRules rules;               // the house rules in force; none: the standard planner
};

// Figures of one search, for measuring and for tests of its scoring.
struct SearchStats {
  int CompletePlans = 0;
  int BestScore = 0;  // the score of the best complete plan; NoPlanYet when there was none
};

inline constexpr int SearchPlay = 1;
inline constexpr int SearchExchange = 0;
inline constexpr int NoPlanYet = -99;
// The search's one bound on its work: past this many steps a partial plan that already scores
// below the best complete plan is dropped. A plan's first steps are always explored, so no
// opening play is lost to the cut.
inline constexpr int CutDepth = 5;

// A level's own copy of the hand: which of slots 1..SlotCount it still holds (bit s for slot s)
// and the search-order positions of its ordinary cards (bit p for position p). The cards themselves
// are read from the search's copy of the row, SearchTables::Cards.
struct WorkHand {
  int Held = 0;  // cards held
  std::uint32_t Slots = 0;
  std::uint32_t Positions = 0;
};

// What a step takes from its level's hand: the slots of its cards, and the positions it empties.
struct StepTake {
  std::uint32_t Slots = 0;
  std::uint32_t Positions = 0;
};

struct SearchState;

// What a search does with a complete plan Steps[1..level] that scores at least the best so far
// (a later plan wins a tie): the play choice reads its move off it, the exchange choice the cards
// to give.
using BestPlanReader = void (*)(SearchState& state, int level);

// What a search was asked: set from the request at its start and only read after.
struct SearchInputs {
  int SearchSeat = 0;
  int SlotCount = 0;  // slots 1..SlotCount of the seat's row are searched
  int SearchMode = SearchPlay;
  int WantCount = 0;  // the cards to give, or at most to discard
  FieldState Field;
  PlannerRules Rules;
  bool KnowsRules = false;  // house rules are in force and the planner plays for them
  const OrderTable* SearchOrder = &NormalOrder;
  const HandRow* Hand = nullptr;
  ErrorReporter* Errors = nullptr;
  ProofHook* Hook = nullptr;
  BestPlanReader ReadBestPlan = nullptr;
};

// What the search reads off the seat's row and the table once, at its start, and only reads after.
struct SearchTables {
  int HandValue = 0;  // CardWeight summed over the cards held
  std::array<CardCode, MaxPlanSteps + 1> Cards{};  // slots 1..SlotCount of the seat's row, read once
  std::array<std::uint32_t, RankCount + 1> PositionSlots{};  // slots of the cards at each position
  std::uint32_t JokerSlots = 0;                              // slots of the joker
  std::array<int, MaxPlanSteps + 1> SlotWeights{};  // CardWeight of the card in each slot
  std::array<int, RankCount + 1> RankStrengths{};   // StrengthOf each rank in the order in force
  std::array<int, RankCount + 1> RankWeights{};     // CardWeight of each rank in the lasting order
  int TableStrength = NoSlot;                       // of the table's play; NoSlot: the joker leads it
  // The slots held at the start, and under 反則上がり those that going out on is a foul in the
  // lasting order (in any play; the 8s only in a group).
  std::uint32_t HeldSlots = 0, ForbiddenSlots = 0, EightSlots = 0;
  int ForbiddenCount = 0;  // the cards in ForbiddenSlots and EightSlots
};

// The plan being explored, level by level.
struct SearchWork {
  Plan Steps;  // each step is written before it is read: its slots are left unset
  std::array<StepTake, MaxPlanSteps + 1> Takes{};  // what Steps[k] takes from its hand
  std::array<int, MaxPlanSteps + 1> ScoreSoFar{};  // the score of Steps[1..k] being explored
  int LeafLevel = 0;       // the steps of the complete plan reached last
  bool ProofShow = false;  // show each complete plan; the analysis window's Skip button clears it
};

// What the search found: the best plan's score and the move or cards read off it.
struct SearchResult {
  int BestScore = NoPlanYet;
  int ResultKind = PlayNone;
  int ResultCount = 0;
  std::array<int, MaxPlayCards + 1> ResultSlots{};
  int CompletePlans = 0;
};

// Everything one search works on; one per search, so searches never share state.
struct SearchState {
  SearchInputs in;
  SearchTables tables;
  SearchWork work;
  SearchResult out;
};

// Sets up the state for a search of the request's seat and explores every way of playing out its
// hand; each complete plan is shown through the hook, and read when it is the best so far. stats
// (when not null) gets the search's figures.
void RunSearch(SearchState& state, const SearchRequest& request, int mode, int want, BestPlanReader read,
               SearchStats* stats);

// Whether the card beats the table's play, from the strengths read at the start of the search.
inline bool SearchBeatsTable(const SearchState& state, CardCode card) {
  if (state.tables.TableStrength == NoSlot) return false;
  if (IsJoker(card)) return true;
  return state.tables.TableStrength < state.tables.RankStrengths[RankOf(card)];
}

// CardWeight of a card in the order of this search, from the table made at its start.
inline int SearchWeight(const SearchState& state, CardCode card) {
  return IsJoker(card) ? JokerWeight : state.tables.RankWeights[RankOf(card)];
}

// The result of the search: none (a pass), or the first count cards of a step.
void ClearSearchResult(SearchState& state);
void TakeStep(SearchState& state, const PlanStep& step, int count);
// The first of Steps[1..level] with the greatest number of cards, passing over the steps whose bit
// (bit k for step k) is set in skipped; step 1 when every step is passed over.
int FirstGreatestStep(const SearchState& state, int level, std::uint32_t skipped);

// Kind 0 is a pass. The representative is the card in Slots[1].
PlayOrder ChoosePlay(const SearchRequest& request, SearchStats* stats = nullptr);

}  // namespace ratoba
