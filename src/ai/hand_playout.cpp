#include "ai/hand_playout.h"

#include "ai/search.h"
#include "core/hand_result.h"

namespace ratoba {
namespace {

// Takes the play's cards out of the seat's row and closes the gaps; false for a slot that holds
// no card of the seat.
bool TakeCards(PlayoutPosition& p, Seat seat, const PlayOrder& order) {
  HandRow& hand = p.hands[seat];
  const int held = p.cardsLeft[seat];
  if (order.Count < 1 || order.Count > held) return false;
  for (int e = 1; e <= order.Count; ++e) {
    const int slot = order.Slots[e];
    if (slot < 1 || slot > held || hand[slot] == NoCard) return false;
    hand[slot] = NoCard;
  }
  int write = 1;
  for (int s = 1; s <= held; ++s)
    if (hand[s] != NoCard) hand[write++] = hand[s];
  for (int s = write; s <= held; ++s) hand[s] = NoCard;
  p.cardsLeft[seat] = held - order.Count;
  return true;
}

void EndHand(PlayoutPosition& p, ErrorReporter& errors) {
  p.ended = true;
  for (Seat s = 0; s < SeatCount; ++s)
    if (p.cardsLeft[s] != 0) p.nextTitles[s] = 0;
  if (!p.decayOn) return;
  Players players{};
  for (Seat s = 0; s < SeatCount; ++s) players[s].Title = p.titles[s], players[s].NextTitle = p.nextTitles[s];
  ApplyDecay(players, errors);
  for (Seat s = 0; s < SeatCount; ++s) p.nextTitles[s] = players[s].NextTitle;
}

// Going out: the first seat out earns title 3, the second 2, the third 1 and ends the hand.
void GoOut(PlayoutPosition& p, Seat seat, ErrorReporter& errors) {
  ++p.finished;
  if (p.finished <= 3) p.nextTitles[seat] = 4 - p.finished;
  if (p.finished > 3) errors.ReportInternalError(192);
  if (p.finished >= 3) EndHand(p, errors);
}

void NextTurn(PlayoutPosition& p, ErrorReporter& errors) {
  const Seat previous = p.current;
  do {
    p.current = NextSeat(p.current);
    if (p.current == p.lastPlayed) p.field.Clear();
    if (p.current == previous) {
      errors.ReportInternalError(191);
      p.ended = true;
      return;
    }
  } while (p.cardsLeft[p.current] == 0);
}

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

PlayOrder PlannerMoveFor(Seat seat, const HandRow& hand, int held, const FieldState& field, ErrorReporter& errors) {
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
  return PlannerMoveFor(seat, position.hands[seat], position.cardsLeft[seat], position.field, errors);
}

void ApplyTurn(PlayoutPosition& p, const PlayOrder& order, ErrorReporter& errors) {
  if (p.ended) return;
  const Seat seat = p.current;
  if (order.Kind != PlayNone) {
    const CardCode representative = order.Slots[1] >= 1 && order.Slots[1] <= HandSlots ? p.hands[seat][order.Slots[1]] : NoCard;
    if (!TakeCards(p, seat, order)) {
      errors.ReportInternalError(201);
      p.ended = true;
      return;
    }
    p.field.FieldKind = order.Kind;
    p.field.FieldCount = order.Count;
    p.field.FieldStrength = representative;
    if (order.Kind == PlayGroup && order.Count == 4) p.field.Revolution = !p.field.Revolution;
    p.lastPlayed = seat;
    if (p.cardsLeft[seat] == 0) {
      GoOut(p, seat, errors);
      if (p.ended) return;
    }
  }
  NextTurn(p, errors);
}

std::array<int, SeatCount> HandPoints(const PlayoutPosition& position) {
  std::array<int, SeatCount> points{};
  for (Seat s = 0; s < SeatCount; ++s) points[s] = PointsForTitle(position.nextTitles[s]);
  return points;
}

int PlayOutHand(PlayoutPosition& position, Seat watched, bool& ok) {
  CountedErrors errors;
  while (!position.ended && errors.count == 0) {
    // Out without the decay rule, or out first: the watched seat's title is settled.
    if (position.cardsLeft[watched] == 0 && (!position.decayOn || position.nextTitles[watched] == 3)) break;
    ApplyTurn(position, PlannerMove(position, errors), errors);
  }
  ok = errors.count == 0;
  return PointsForTitle(position.nextTitles[watched]);
}

}  // namespace ratoba
