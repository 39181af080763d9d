#include "ai/hand_playout.h"

#include "ai/discard_choice.h"
#include "ai/search.h"
#include "core/hand_result.h"

namespace ratoba {
namespace {

// False when no group of the hand can beat the group on the table: the planner would pass, so
// the search is not run. Any other table is left to the search.
bool MayBeatGroup(const HandRow& hand, int held, const FieldState& field, const PlannerRules& rules) {
  if (field.FieldKind != PlayGroup) return true;
  if (IsJoker(field.FieldStrength)) {
    if (!rules.has(LocalRule::SpadeThree) || field.FieldCount != 1) return false;
    for (int s = 1; s <= held; ++s)
      if (hand[s] == SpadeThreeCard) return true;
    return false;
  }
  const int table = field.TablePosition();
  if (field.FieldCount == 1) {  // a single: any card above it
    for (int s = 1; s <= held; ++s)
      if (hand[s] != NoCard && (IsJoker(hand[s]) || field.StrengthOfRank(RankOf(hand[s])) > table))
        return true;
    return false;
  }
  std::array<int, RankCount + 1> counts{};
  int jokers = 0;
  for (int s = 1; s <= held; ++s) {
    if (IsJoker(hand[s]))
      ++jokers;
    else if (hand[s] != NoCard)
      ++counts[RankOf(hand[s])];
  }
  for (int rank = 1; rank <= RankCount; ++rank)
    if (counts[rank] > 0 && counts[rank] + jokers >= field.FieldCount && field.StrengthOfRank(rank) > table)
      return true;
  return false;
}

}  // namespace

bool JokerWithAnother(const PlayoutPosition& p, Seat seat) {
  for (Seat s = 0; s < p.seats; ++s)
    for (int slot = 1; s != seat && slot <= p.RowEnd(s); ++slot)
      if (IsJoker(p.hands[s][slot])) return true;
  return false;
}

PlayOrder PlannerMoveFor(Seat seat, const HandRow& hand, int held, const FieldState& field,
                         ErrorReporter& errors, const PlannerRules& rules, PlannerMemo* memo) {
  if (!MayBeatGroup(hand, held, field, rules)) return PlayOrder{};
  auto search = [&] {
    SearchRequest request;
    request.seat = seat;
    request.hand = &hand;
    request.dealt = held;
    request.field = field;
    request.errors = &errors;
    request.rules = rules;
    return ChoosePlay(request);
  };
  if (memo == nullptr) return search();
  return memo->Answer(QuestionOf(hand, held, field, rules, 0), search);
}

PlannerRules PlayoutRules(const PlayoutPosition& p) {
  PlannerRules rules;
  rules.rules = p.rules;
  rules.tableSuits = p.tableSuits;
  rules.tableJoker = p.tableJoker;
  // Whether the joker is out matters only to the discards (the ♠3 is kept while it is).
  rules.jokerUnseen = p.discardDue > 0 && p.rules.has(LocalRule::SpadeThree) && JokerWithAnother(p, p.current);
  return rules;
}

PlayOrder PlannerMove(const PlayoutPosition& position, ErrorReporter& errors, PlannerMemo* memo) {
  const Seat seat = position.current;
  const int held = position.RowEnd(seat);
  const PlannerRules rules = PlayoutRules(position);
  if (position.discardDue == 0)
    return PlannerMoveFor(seat, position.hands[seat], held, position.field, errors, rules, memo);
  auto discard = [&] {
    const SlotList chosen =
        ChooseDiscards(position.hands[seat], held, position.discardDue, position.field, rules);
    PlayOrder turn;
    for (int e = 1; e <= chosen.Count; ++e) turn.Slots[++turn.Count] = chosen.Slots[e];
    return turn;
  };
  if (memo == nullptr) return discard();
  return memo->Answer(QuestionOf(position.hands[seat], held, position.field, rules, position.discardDue),
                      discard);
}

int PlayOutHand(PlayoutPosition& position, Seat watched, bool& ok, PlannerMemo* memo) {
  CountedErrors errors;
  while (!position.ended && errors.count == 0) {
    // Out without the decay rule, or out first: the watched seat's title is settled.
    if (position.cardsLeft[watched] == 0 &&
        (!position.decayOn || position.nextTitles[watched] == TopTitle(position.seats)))
      break;
    const PlayOrder move = PlannerMove(position, errors, memo);
    // A planner that does not know a house rule may propose what it forbids: a legal turn stands in.
    if (!ApplyTurn(position, move, errors)) ApplyTurn(position, FallbackTurn(position), errors);
  }
  ok = errors.count == 0;
  return PointsForTitle(position.nextTitles[watched], position.seats);
}

}  // namespace ratoba
