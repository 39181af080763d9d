// A turn is resolved in this order: the play is judged in the order in force before it; its cards
// leave the hand and it becomes the play on the table, with the revolution, the jack back, the lock
// and the direction it brings; an empty hand goes out (a forbidden finish judged on the table before
// the play), and the seat out that leaves one seat holding cards ends the hand there; a cut, the
// ♠3's answer or a foul clears the table and the player leads; the ten's discard waits for its turn;
// the turn moves on, skipping seats after fives. The effects are reported in this order, which is the order the table shows them in.
#include "core/hand_state.h"

#include "core/hand_result.h"
#include "core/rules.h"

namespace ratoba {
namespace {

// The ordinary cards of a group's rank, and what the play holds, as the house rules read it.
struct PlayFacts {
  std::array<CardCode, MaxPlayCards> cards{};
  int count = 0;
  int kind = PlayNone;
  int rank = 0;      // the rank of a group's ordinary cards; 0 for a lone joker or a sequence
  int naturals = 0;  // ordinary cards of that rank
  bool joker = false;
  std::uint8_t suits = 0;

  int Effect(int effectRank) const { return kind == PlayGroup && rank == effectRank ? naturals : 0; }
};

PlayFacts FactsOf(const HandRow& row, const PlayOrder& order) {
  PlayFacts facts;
  facts.kind = order.Kind;
  facts.count = order.Count;
  for (int e = 1; e <= order.Count; ++e) {
    const CardCode card = row[order.Slots[e]];
    facts.cards[e - 1] = card;
    if (IsJoker(card)) {
      facts.joker = true;
      continue;
    }
    facts.suits |= static_cast<std::uint8_t>(1u << SuitOf(card));
    if (order.Kind == PlayGroup) facts.rank = RankOf(card), ++facts.naturals;
  }
  return facts;
}

// The slots name distinct cards of the seat's row.
bool SlotsHoldCards(const HandState& h, Seat seat, const PlayOrder& order) {
  const int end = h.RowEnd(seat);
  if (order.Count < 0 || order.Count > MaxPlayCards || order.Count > h.cardsLeft[seat]) return false;
  unsigned seen = 0;
  for (int e = 1; e <= order.Count; ++e) {
    const int slot = order.Slots[e];
    if (slot < 1 || slot > end || h.hands[seat][slot] == NoCard || (seen & (1u << slot)) != 0) return false;
    seen |= 1u << slot;
  }
  return true;
}

// The play is one the table's own check accepts, of the same kind and with a representative of
// the same rank (the joker only when alone).
bool IsLegalPlay(const HandState& h, Seat seat, const PlayOrder& order, ErrorReporter& errors) {
  if (order.Count < 1 || !SlotsHoldCards(h, seat, order)) return false;
  const HandRow& row = h.hands[seat];
  const SelectionVerdict v = JudgePlay(row, order, h.field, errors, h.rules);
  if (!v.Legal || v.Order.Kind != order.Kind) return false;
  const CardCode judged = row[v.Order.Slots[1]], given = row[order.Slots[1]];
  return IsJoker(judged) == IsJoker(given) && RankOf(judged) == RankOf(given);
}

// Takes the listed cards out of the seat's row; the playouts' rows close up behind them.
void TakeCards(HandState& h, Seat seat, const PlayOrder& order, bool discard) {
  HandRow& row = h.hands[seat];
  for (int e = 1; e <= order.Count; ++e) {
    if (discard) h.discarded |= std::uint64_t{1} << row[order.Slots[e]];
    row[order.Slots[e]] = NoCard;
  }
  const int held = h.cardsLeft[seat];
  h.cardsLeft[seat] = held - order.Count;
  if (h.keepSlots) return;
  int write = 1;
  for (int s = 1; s <= held; ++s)
    if (row[s] != NoCard) row[write++] = row[s];
  for (int s = write; s <= held; ++s) row[s] = NoCard;
}

void EndHand(HandState& h, ErrorReporter& errors, TurnEffects& fx) {
  h.ended = true;
  // The seat still holding cards takes the title left free: the lowest, unless fouls took it.
  for (Seat s = 0; s < h.seats; ++s)
    if (h.cardsLeft[s] != 0) h.nextTitles[s] = h.fouls;
  if (h.decayOn) {
    Players players{};
    for (Seat s = 0; s < h.seats; ++s)
      players[s].Title = h.titles[s], players[s].NextTitle = h.nextTitles[s];
    ApplyDecay(players, h.seats, errors);
    for (Seat s = 0; s < h.seats; ++s) h.nextTitles[s] = players[s].NextTitle;
  }
  fx.Add(HandEventKind::End, h.current);
}

// Going out: the seats out in order earn the titles from the top; a forbidden finish takes the
// lowest title still free instead. The hand ends when all seats but one are out.
void GoOut(HandState& h, Seat seat, bool foul, ErrorReporter& errors, TurnEffects& fx) {
  ++h.finished;
  h.places[seat] = h.finished;
  fx.Add(HandEventKind::Out, seat, h.finished);
  if (foul) {
    h.nextTitles[seat] = h.fouls++;
    fx.Add(HandEventKind::Foul, seat, h.nextTitles[seat]);
  } else if (h.finished < h.seats) {
    h.nextTitles[seat] = h.seats - (h.finished - h.fouls);
  }
  if (h.finished >= h.seats) errors.ReportInternalError(EverySeatOut);
  if (h.finished >= h.seats - 1) EndHand(h, errors, fx);
}

void ClearTable(HandState& h, TurnEffects& fx) {
  const bool jackBack = h.field.JackBack;
  h.field.Clear();
  h.tableSuits = 0;
  h.tableJoker = false;
  h.passed = 0;
  fx.Add(HandEventKind::Clear, h.current);
  if (jackBack) fx.Add(HandEventKind::JackBack, h.current, 0);
}

// Moves the turn on from the seat that has just acted, over the seats without cards, clearing the
// table when it comes back to the last player. After a play the next skips seats holding cards are
// skipped; a walk that so comes back to the player clears the table and the player leads (the next
// seat holding cards when he has gone out).
void MoveTurn(HandState& h, int skips, ErrorReporter& errors, TurnEffects& fx) {
  const Seat from = h.current;
  Seat seat = from;
  int skipped = 0;
  for (int step = 0; step <= 3 * h.seats; ++step) {
    seat = h.Following(seat);
    if (seat == h.lastPlayed) {
      h.current = seat;
      ClearTable(h, fx);
    }
    if (seat == from) {
      if (skips == 0) break;
      skips = skipped;  // the walk is back at the player: no further skips
    }
    if (h.cardsLeft[seat] == 0) continue;
    if (skipped < skips) {
      ++skipped;
      fx.Add(HandEventKind::Skip, seat);
      continue;
    }
    h.current = seat;
    return;
  }
  errors.ReportInternalError(NoSeatLeftToPlay);
  h.ended = true;
}

// The player leads on the table his play cleared; the next seat holding cards when he is out.
void LeadAfterClear(HandState& h, Seat player) {
  h.current = player;
  for (int step = 0; step < h.seats && h.cardsLeft[h.current] == 0; ++step)
    h.current = h.Following(h.current);
}

// Going out on this play is a forbidden finish: the joker, a card of the strongest rank before the
// play, an 8 of a group that cuts, or the ♠3 that answers the joker.
bool IsForbiddenFinish(const HandState& h, const FieldState& before, const PlayFacts& play) {
  if (!h.rules.has(LocalRule::ForbiddenFinish)) return false;
  if (play.joker) return true;
  for (int i = 0; i < play.count; ++i) {
    const CardCode card = play.cards[i];
    if (!IsJoker(card) && before.StrengthOfRank(RankOf(card)) == RankCount) return true;
  }
  if (h.rules.has(LocalRule::EightCut) && play.Effect(EightRank) > 0) return true;
  return AnswersLoneJoker(play.cards[0], play.count, before, h.rules);
}

bool FlipsRevolution(const LocalRules& rules, const PlayFacts& play) {
  if (play.kind == PlayGroup)
    return play.count == RevolutionGroup || (play.count == 5 && rules.has(LocalRule::FiveRevolution));
  return play.count >= 5 && rules.has(LocalRule::SequenceRevolution);
}

// A sequence on the table ranks by its lowest ordinary card in the order in force now.
CardCode LowestOrdinary(const FieldState& field, const PlayFacts& play) {
  CardCode lowest = NoCard;
  for (int i = 0; i < play.count; ++i) {
    const CardCode card = play.cards[i];
    if (IsJoker(card)) continue;
    if (lowest == NoCard || field.StrengthOfRank(RankOf(card)) < field.StrengthOfRank(RankOf(lowest)))
      lowest = card;
  }
  return lowest;
}

// The play becomes the one to beat, with the revolution, the jack back, the lock and the
// direction it brings.
void LayOnField(HandState& h, const PlayFacts& play, CardCode representative, TurnEffects& fx) {
  const FieldState before = h.field;
  const bool lockable = before.FieldKind == PlayGroup && play.kind == PlayGroup && !h.tableJoker &&
                        !play.joker && play.suits == h.tableSuits;
  h.field.FieldKind = play.kind;
  h.field.FieldCount = play.count;
  h.field.FieldStrength = representative;
  h.tableSuits = play.suits;
  h.tableJoker = play.joker;
  if (FlipsRevolution(h.rules, play)) {
    h.field.Revolution = !h.field.Revolution;
    fx.Add(HandEventKind::Revolution, h.current, h.field.Revolution ? 1 : 0);
  }
  if (h.rules.has(LocalRule::JackBack) && play.Effect(JackRank) > 0 && !h.field.JackBack) {
    h.field.JackBack = true;
    fx.Add(HandEventKind::JackBack, h.current, 1);
  }
  if (h.rules.has(LocalRule::SuitLock) && lockable && h.field.LockedSuits == 0) {
    h.field.LockedSuits = play.suits;
    fx.Add(HandEventKind::Lock, h.current, play.suits);
  }
  if (h.rules.has(LocalRule::NineReverse) && play.Effect(NineRank) > 0) {
    h.direction = -h.direction;
    fx.Add(HandEventKind::Direction, h.current, h.direction);
  }
  if (play.kind == PlaySequence && before.OrderReversed() != h.field.OrderReversed())
    h.field.FieldStrength = LowestOrdinary(h.field, play);
}

void ApplyPlay(HandState& h, const PlayOrder& order, ErrorReporter& errors, TurnEffects& fx) {
  const Seat seat = h.current;
  const PlayFacts play = FactsOf(h.hands[seat], order);
  const FieldState before = h.field;
  const CardCode representative = h.hands[seat][order.Slots[1]];
  TakeCards(h, seat, order, false);
  h.lastPlayed = seat;
  h.passed = 0;
  const bool out = h.cardsLeft[seat] == 0;
  const bool foul = out && IsForbiddenFinish(h, before, play);
  LayOnField(h, play, representative, fx);
  if (out) GoOut(h, seat, foul, errors, fx);
  if (h.ended) return;  // the hand's last play: nothing of the table follows its end
  const bool cut = h.rules.has(LocalRule::EightCut) && play.Effect(EightRank) > 0;
  const bool answer = AnswersLoneJoker(play.cards[0], play.count, before, h.rules);
  if (cut) fx.Add(HandEventKind::Cut, seat);
  if (answer) fx.Add(HandEventKind::SpadeThree, seat);
  if (foul || cut || answer) {  // a foul on 8s or on the ♠3 is a cut or an answer too
    ClearTable(h, fx);
    LeadAfterClear(h, seat);
    return;
  }
  const int tens = h.rules.has(LocalRule::TenDiscard) ? play.Effect(TenRank) : 0;
  if (tens > 0 && !out) {
    h.discardDue = tens;
    fx.Add(HandEventKind::DiscardDue, seat, tens);
    return;
  }
  MoveTurn(h, h.rules.has(LocalRule::FiveSkip) ? play.Effect(FiveRank) : 0, errors, fx);
}

bool Refuse(TurnEffects& fx) {
  fx.error = IllegalTurn;
  return false;
}

void ApplyDiscard(HandState& h, const PlayOrder& order, ErrorReporter& errors, TurnEffects& fx) {
  const Seat seat = h.current;
  TakeCards(h, seat, order, true);
  h.discardDue = 0;
  fx.Add(HandEventKind::Discard, seat, order.Count);
  if (h.cardsLeft[seat] == 0) GoOut(h, seat, false, errors, fx);
  if (!h.ended) MoveTurn(h, 0, errors, fx);
}

}  // namespace

bool ApplyTurn(HandState& h, const PlayOrder& order, ErrorReporter& errors, TurnEffects* effects) {
  TurnEffects ignored;
  TurnEffects& fx = effects != nullptr ? *effects : ignored;
  fx.count = 0;
  fx.error = 0;
  if (h.ended) return Refuse(fx);  // no turn follows the end
  const Seat seat = h.current;
  if (h.discardDue > 0) {
    if (order.Count > h.discardDue || !SlotsHoldCards(h, seat, order)) return Refuse(fx);
    ApplyDiscard(h, order, errors, fx);
  } else if (order.Kind == PlayNone) {
    h.passed |= static_cast<std::uint8_t>(1u << seat);
    MoveTurn(h, 0, errors, fx);
  } else {
    if (!IsLegalPlay(h, seat, order, errors)) return Refuse(fx);
    ApplyPlay(h, order, errors, fx);
  }
  return true;
}

bool IsLegalTurn(const HandState& h, const PlayOrder& order) {
  if (h.ended) return false;
  if (h.discardDue > 0) return order.Count <= h.discardDue && SlotsHoldCards(h, h.current, order);
  if (order.Kind == PlayNone) return true;
  CountedErrors ignored;
  return IsLegalPlay(h, h.current, order, ignored);
}

PlayOrder FallbackTurn(const HandState& h) {
  PlayOrder order;
  if (h.discardDue > 0 || h.field.FieldKind != PlayNone) return order;
  const HandRow& row = h.hands[h.current];
  auto position = [&](int slot) {
    return IsJoker(row[slot]) ? RankCount + 1 : h.field.StrengthOfRank(RankOf(row[slot]));
  };
  int weakest = 0;
  for (int s = 1; s <= h.RowEnd(h.current); ++s)
    if (row[s] != NoCard && (weakest == 0 || position(s) < position(weakest))) weakest = s;
  if (weakest == 0) return order;
  order.Kind = PlayGroup;
  order.Count = 1;
  order.Slots[1] = weakest;
  return order;
}

bool UpheavalDue(LocalRules rules, const HandRow& lowest, int dealt) {
  if (!rules.has(LocalRule::Upheaval)) return false;
  constexpr int TenRankPosition = StrengthOf(TenRank, false);  // 3 4 5 6 7 8 9 10
  int held = 0;
  for (int s = 1; s <= dealt && s <= MaxHandSlots; ++s) {
    if (lowest[s] == NoCard) continue;
    if (IsJoker(lowest[s]) || StrengthOf(RankOf(lowest[s]), false) > TenRankPosition) return false;
    ++held;
  }
  return held > 0;
}

std::array<int, MaxSeats> HandPoints(const HandState& hand) {
  std::array<int, MaxSeats> points{};
  for (Seat s = 0; s < hand.seats; ++s) points[s] = PointsForTitle(hand.nextTitles[s], hand.seats);
  return points;
}

}  // namespace ratoba
