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
  base_.fouls = k.fouls;
  base_.titles = k.titles;
  base_.seats = k.seats;
  base_.current = k.seat;
  base_.lastPlayed = k.lastPlayedSeat;
  for (Seat s = 0; s < k.seats; ++s) {
    if (k.places[s] >= 1 && k.places[s] < k.seats) {
      base_.nextTitles[s] = k.fouls > 0 ? k.outTitles[s] : k.seats - k.places[s];
      base_.places[s] = k.places[s];
      ++base_.finished;
    }
    base_.cardsLeft[s] = k.cardsLeft[s];
  }
  int own = 0;
  for (int s = 1; s <= k.dealt && s <= MaxHandSlots; ++s) {
    if (k.hand[s] < 1 || k.hand[s] > JokerCode) continue;
    base_.hands[k.seat][++own] = k.hand[s];
    ownSlots_[own] = s;
  }
  base_.cardsLeft[k.seat] = own;
  const CardMask unseen = FullDeck(k.jokerInDeck) & ~k.OwnMask() & ~k.GoneMask();
  ReadKnownCards(k, unseen);
  ReadLockPasses(k, unseen);
}

// A seat that passed on a single locked to some suits seldom held a card of them that beat it then
// (the lone joker, also legal, is left open: a seat may keep it back).
void DealSampler::ReadLockPasses(const SeatKnowledge& k, CardMask unseen) {
  if (k.rules.none() || k.turns == nullptr) return;
  const HandLog& log = *k.turns;
  for (int t = 0; t < log.turnCount && t < MaxTurnRecords; ++t) {
    const TurnRecord& turn = log.turns[t];
    const FieldState& f = turn.before;
    if (!turn.passed || turn.seat == k.seat || turn.seat < 0 || turn.seat >= k.seats) continue;
    if (f.LockedSuits == 0 || f.FieldKind != PlayGroup || f.FieldCount != 1 || IsJoker(f.FieldStrength)) continue;
    PassBar bar{turn.seat, 0};
    for (CardCode c = 1; c <= 52; ++c)
      if ((f.LockedSuits >> SuitOf(c) & 1u) != 0 && f.StrengthOfRank(RankOf(c)) > f.TablePosition())
        bar.cards |= CardBit(c) & unseen;
    if (bar.cards != 0) passBars_[passBarCount_++] = bar;
  }
}

// In games of strong players, a seat holding a card of the locked suits that beats a single
// passes on it about one time in four (the planner one in six, the strongest level one in three):
// a deal keeps such a card with that seat at that chance.
constexpr int PassBarOdds = 4;

std::array<CardMask, MaxSeats> DealSampler::DrawPassBars(LocalRandom& random) const {
  std::array<CardMask, MaxSeats> barred{};
  for (int i = 0; i < passBarCount_; ++i)
    if (random.Below(PassBarOdds) != 0) barred[passBars_[i].seat] |= passBars_[i].cards;
  return barred;
}

void DealSampler::ReadKnownCards(const SeatKnowledge& k, CardMask unseen) {
  // The cards the seat gave and that have not been played are still the partner's.
  const bool partnerIn = k.partner != k.seat && k.partner >= 0 && k.partner < k.seats;
  std::array<int, MaxSeats> open = base_.cardsLeft;
  open[k.seat] = 0;
  for (int i = 0; i < k.givenCount && partnerIn; ++i) {
    const CardCode card = k.given[i];
    if (card < 1 || card > JokerCode || (unseen & CardBit(card)) == 0 || open[k.partner] == 0) continue;
    HandRow& row = base_.hands[k.partner];
    row[base_.cardsLeft[k.partner] - --open[k.partner]] = card;
    unseen &= ~CardBit(card);
  }
  seat_ = k.seat;
  partner_ = partnerIn ? k.partner : k.seat;
  for (Seat s = 0; s < k.seats; ++s) known_[s] = base_.cardsLeft[s] - open[s];
  CardMask barred = partnerIn ? BarredForPartner(k) & unseen : 0;
  for (Seat s = 0; s < k.seats; ++s)
    if (!partnerIn || s != k.partner)
      for (int i = 0; i < open[s]; ++i) positionSeat_[othersPositions_++] = s;
  positions_ = othersPositions_;
  if (partnerIn)
    for (int i = 0; i < open[k.partner]; ++i) positionSeat_[positions_++] = k.partner;
  if (std::popcount(barred) > othersPositions_) barred = 0;  // cannot be: the rule is dropped
  partnerBarred_ = barred;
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
  std::array<int, MaxSeats> filled{};
  for (Seat s = 0; s < base_.seats; ++s)
    for (int slot = 1; slot <= base_.cardsLeft[s]; ++slot)
      if (base_.hands[s][slot] != NoCard) filled[s] = slot;
  for (int i = 0; i < positions_; ++i) {
    const CardCode card = i < barredCount_ ? barred_[i] : free_[i - barredCount_];
    const Seat seat = positionSeat_[order[i]];
    position.hands[seat][++filled[seat]] = card;
  }
  if (passBarCount_ > 0) HonourPassBars(random, DrawPassBars(random), position);
}

void DealSampler::HonourPassBars(LocalRandom& random, const std::array<CardMask, MaxSeats>& passBarred,
                                 PlayoutPosition& p) const {
  auto allowed = [&](Seat s, CardCode c) {
    return (passBarred[s] & CardBit(c)) == 0 && (s != partner_ || (partnerBarred_ & CardBit(c)) == 0);
  };
  for (Seat s = 0; s < p.seats; ++s) {
    if (s == seat_ || passBarred[s] == 0) continue;
    for (int slot = known_[s] + 1; slot <= p.cardsLeft[s]; ++slot) {
      const CardCode c = p.hands[s][slot];
      if (allowed(s, c)) continue;
      std::array<std::pair<Seat, int>, 54> swaps{};
      int n = 0;
      for (Seat t = 0; t < p.seats; ++t) {
        if (t == s || t == seat_ || !allowed(t, c)) continue;
        for (int other = known_[t] + 1; other <= p.cardsLeft[t]; ++other)
          if (n < static_cast<int>(swaps.size()) && allowed(s, p.hands[t][other])) swaps[n++] = {t, other};
      }
      if (n == 0) continue;  // nothing fits: the bar cannot hold in this deal
      const auto [t, other] = swaps[random.Below(n)];
      std::swap(p.hands[s][slot], p.hands[t][other]);
    }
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

int PlannerMismatches(const PlayoutPosition& deal, const SeatKnowledge& k, int mostTurns, int enough) {
  if (k.turns == nullptr || k.turns->turnCount >= MaxTurnRecords) return 0;  // nothing sure to go by
  const HandLog& log = *k.turns;
  Hands rows = deal.hands;
  std::array<int, MaxSeats> held = deal.cardsLeft;
  CountedErrors errors;
  // The others play for the rules as the planner does; the suits of the tables they faced are not kept.
  PlannerRules view = k.PlannerView();
  view.tableSuits = 0;
  int checked = 0, mismatches = 0;
  for (int t = log.turnCount - 1; t >= 0 && checked < mostTurns && mismatches < enough; --t) {
    const TurnRecord& turn = log.turns[t];
    const Seat seat = turn.seat;
    if (seat < 0 || seat >= deal.seats) return mismatches;
    for (int i = 0; i < turn.count && held[seat] < MaxHandSlots; ++i) rows[seat][++held[seat]] = log.cards.played[turn.firstCard + i];
    if (seat == k.seat) continue;
    ++checked;
    const PlayOrder move = PlannerMoveFor(seat, rows[seat], held[seat], turn.before, errors, view);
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
