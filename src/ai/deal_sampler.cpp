#include "ai/deal_sampler.h"

#include <bit>

namespace ratoba {
namespace {

CardMask FullDeck(bool joker) {
  CardMask deck = 0;
  for (CardCode c = 1; c <= 52; ++c) deck |= CardBit(c);
  if (joker) deck |= CardBit(JokerCode);
  return deck;
}

// A partner of a lower title gave its strongest cards, the joker first: it kept no joker and no
// card above the weakest ordinary card it gave (in the normal order, which the exchange uses).
CardMask BarredForPartner(const SeatKnowledge& k) {
  if (k.receivedCount == 0 || k.titles[k.partner] >= k.titles[k.seat]) return 0;
  const CardCode weakest = k.received[k.receivedCount - 1];
  if (IsJoker(weakest)) return 0;
  const int limit = StrengthOf(RankOf(weakest), false);
  CardMask barred = CardBit(JokerCode);
  for (CardCode c = 1; c <= 52; ++c)
    if (StrengthOf(RankOf(c), false) > limit) barred |= CardBit(c);
  return barred;
}

}  // namespace

DealSampler::DealSampler(const SeatKnowledge& k) {
  base_.field = k.field;
  base_.decayOn = k.decayOn;
  base_.rules = k.rules;
  base_.direction = k.direction;
  base_.tableSuits = k.tableSuits;
  base_.tableJoker = k.tableJoker;
  base_.titles = k.titles;
  base_.current = k.seat;
  base_.lastPlayed = k.lastPlayedSeat;
  for (Seat s = 0; s < SeatCount; ++s) {
    if (k.places[s] >= 1 && k.places[s] <= 3) {
      base_.nextTitles[s] = 4 - k.places[s];
      ++base_.finished;
    }
    base_.cardsLeft[s] = k.cardsLeft[s];
  }
  int own = 0;
  for (int s = 1; s <= k.dealt && s <= HandSlots; ++s) {
    if (k.hand[s] < 1 || k.hand[s] > JokerCode) continue;
    base_.hands[k.seat][++own] = k.hand[s];
    ownSlots_[own] = s;
  }
  base_.cardsLeft[k.seat] = own;
  ReadKnownCards(k, FullDeck(k.jokerInDeck) & ~k.OwnMask() & ~k.log.PlayedMask());
}

void DealSampler::ReadKnownCards(const SeatKnowledge& k, CardMask unseen) {
  // The cards the seat gave and that have not been played are still the partner's.
  const bool partnerIn = k.partner != k.seat && k.partner >= 0 && k.partner < SeatCount;
  std::array<int, SeatCount> open = base_.cardsLeft;
  open[k.seat] = 0;
  for (int i = 0; i < k.givenCount && partnerIn; ++i) {
    const CardCode card = k.given[i];
    if (card < 1 || card > JokerCode || (unseen & CardBit(card)) == 0 || open[k.partner] == 0) continue;
    HandRow& row = base_.hands[k.partner];
    row[base_.cardsLeft[k.partner] - --open[k.partner]] = card;
    unseen &= ~CardBit(card);
  }
  CardMask barred = partnerIn ? BarredForPartner(k) & unseen : 0;
  for (Seat s = 0; s < SeatCount; ++s)
    if (!partnerIn || s != k.partner)
      for (int i = 0; i < open[s]; ++i) positionSeat_[othersPositions_++] = s;
  positions_ = othersPositions_;
  if (partnerIn)
    for (int i = 0; i < open[k.partner]; ++i) positionSeat_[positions_++] = k.partner;
  if (std::popcount(barred) > othersPositions_) barred = 0;  // cannot be: the rule is dropped
  for (CardCode c = 1; c <= JokerCode; ++c) {
    if ((unseen & CardBit(c)) == 0) continue;
    if ((barred & CardBit(c)) != 0)
      barred_[barredCount_++] = c;
    else
      free_[freeCount_++] = c;
  }
  valid_ = freeCount_ + barredCount_ == positions_;
}

void DealSampler::Deal(LocalRandom& random, PlayoutPosition& position) const {
  position = base_;
  std::array<int, 54> order{};
  for (int i = 0; i < positions_; ++i) order[i] = i;
  // The barred cards go to random positions of the other seats, then the rest fill what is left.
  for (int i = 0; i < barredCount_; ++i) std::swap(order[i], order[i + random.Below(othersPositions_ - i)]);
  for (int i = barredCount_; i < positions_ - 1; ++i) std::swap(order[i], order[i + random.Below(positions_ - i)]);
  std::array<int, SeatCount> filled{};
  for (Seat s = 0; s < SeatCount; ++s)
    for (int slot = 1; slot <= base_.cardsLeft[s]; ++slot)
      if (base_.hands[s][slot] != NoCard) filled[s] = slot;
  for (int i = 0; i < positions_; ++i) {
    const CardCode card = i < barredCount_ ? barred_[i] : free_[i - barredCount_];
    const Seat seat = positionSeat_[order[i]];
    position.hands[seat][++filled[seat]] = card;
  }
}

namespace {

// The ranks of some cards as one number: four bits a rank, the joker as rank 0.
std::uint64_t RankSignature(const CardCode* cards, int count) {
  std::uint64_t signature = 0;
  for (int i = 0; i < count; ++i) signature += std::uint64_t{1} << (4 * (IsJoker(cards[i]) ? 0 : RankOf(cards[i])));
  return signature;
}

}  // namespace

int PlannerMismatches(const PlayoutPosition& deal, const SeatKnowledge& k, int mostTurns) {
  if (k.turns == nullptr || k.turns->turnCount >= MaxTurnRecords) return 0;  // nothing sure to go by
  const HandLog& log = *k.turns;
  std::array<HandRow, SeatCount> rows = deal.hands;
  std::array<int, SeatCount> held = deal.cardsLeft;
  CountedErrors errors;
  int checked = 0, mismatches = 0;
  for (int t = log.turnCount - 1; t >= 0 && checked < mostTurns; --t) {
    const TurnRecord& turn = log.turns[t];
    const Seat seat = turn.seat;
    if (seat < 0 || seat >= SeatCount) return mismatches;
    for (int i = 0; i < turn.count && held[seat] < HandSlots; ++i) rows[seat][++held[seat]] = log.cards.played[turn.firstCard + i];
    if (seat == k.seat) continue;
    ++checked;
    const PlayOrder move = PlannerMoveFor(seat, rows[seat], held[seat], turn.before, errors);
    std::array<CardCode, MaxPlayCards> cards{};
    for (int e = 1; e <= move.Count; ++e) cards[e - 1] = rows[seat][move.Slots[e]];
    const bool same = turn.passed ? move.Kind == PlayNone
                                  : move.Kind != PlayNone && move.Count == turn.count &&
                                        RankSignature(cards.data(), move.Count) ==
                                            RankSignature(&log.cards.played[turn.firstCard], turn.count);
    if (!same) ++mismatches;
  }
  return mismatches;
}

}  // namespace ratoba
