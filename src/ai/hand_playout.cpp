#include "ai/hand_playout.h"

#include "ai/search.h"
#include "core/hand_result.h"

namespace ratoba {
namespace {

// False when no group of the hand can beat the group on the table: the planner would pass, so
// the search is not run. Any other table is left to the search.
bool MayBeatGroup(const HandRow& hand, int held, const FieldState& field) {
  if (field.FieldKind != PlayGroup) return true;
  if (IsJoker(field.FieldStrength)) return false;
  std::array<int, RankCount + 1> counts{};
  int jokers = 0;
  for (int s = 1; s <= held; ++s) {
    if (IsJoker(hand[s]))
      ++jokers;
    else if (hand[s] != NoCard)
      ++counts[RankOf(hand[s])];
  }
  if (jokers > 0 && field.FieldCount == 1) return true;
  const int table = field.TablePosition();
  for (int rank = 1; rank <= RankCount; ++rank)
    if (counts[rank] > 0 && counts[rank] + jokers >= field.FieldCount && field.StrengthOfRank(rank) > table)
      return true;
  return false;
}

}  // namespace

PlayOrder PlannerMoveFor(Seat seat, const HandRow& hand, int held, const FieldState& field,
                         ErrorReporter& errors) {
  if (!MayBeatGroup(hand, held, field)) return PlayOrder{};
  SearchRequest request;
  request.seat = seat;
  request.hand = &hand;
  request.dealt = held;
  request.field = field;
  request.errors = &errors;
  return ChoosePlay(request);
}

PlayOrder PlannerMove(const PlayoutPosition& position, ErrorReporter& errors) {
  const Seat seat = position.current;
  return PlannerMoveFor(seat, position.hands[seat], position.RowEnd(seat), position.field, errors);
}

int PlayOutHand(PlayoutPosition& position, Seat watched, bool& ok) {
  CountedErrors errors;
  while (!position.ended && errors.count == 0) {
    // Out without the decay rule, or out first: the watched seat's title is settled.
    if (position.cardsLeft[watched] == 0 &&
        (!position.decayOn || position.nextTitles[watched] == TitleTycoon))
      break;
    const PlayOrder move = position.discardDue > 0 ? PlayOrder{} : PlannerMove(position, errors);
    // A planner that does not know a house rule may propose what it forbids: a legal turn stands in.
    if (!ApplyTurn(position, move, errors)) ApplyTurn(position, FallbackTurn(position), errors);
  }
  ok = errors.count == 0;
  return PointsForTitle(position.nextTitles[watched]);
}

}  // namespace ratoba
