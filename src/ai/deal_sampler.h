// Random deals of the cards a seat cannot see, as far as its knowledge allows: the cards it gave
// its partner stay with the partner, and a partner that had to give its strongest cards holds
// nothing stronger than the weakest of them. A pass on a locked single makes the cards that beat
// it unlikely in the passer's hand, not impossible: players hold such cards back.
#pragma once

#include <array>

#include "ai/hand_playout.h"
#include "ai/local_random.h"
#include "ai/seat_knowledge.h"

namespace ratoba {

class DealSampler {
 public:
  explicit DealSampler(const SeatKnowledge& knowledge);
  // False when the counts do not add up to the unseen cards (the position cannot be sampled).
  bool Valid() const { return valid_; }
  // The position with the seat's own cards and the others dealt at random; the seat is to move.
  void Deal(LocalRandom& random, PlayoutPosition& position) const;
  // The seat's own row as the playout holds it: slot k of the playout row is slot ownSlot[k] of the
  // knowledge's row.
  const std::array<int, MaxHandSlots + 1>& OwnSlots() const { return ownSlots_; }

 private:
  // A pass on a locked single by a seat: the unseen cards of the locked suits that beat it.
  struct PassBar {
    Seat seat = 0;
    CardMask cards = 0;
  };
  void ReadKnownCards(const SeatKnowledge& k, CardMask unseen);
  void ReadLockPasses(const SeatKnowledge& k, CardMask unseen);
  // The cards each seat is kept from holding in one deal: each pass's bar holds, or by chance not.
  std::array<CardMask, MaxSeats> DrawPassBars(LocalRandom& random) const;
  // Moves each dealt card that a seat's bar rules out to a seat that may hold it, swapping it
  // for one of that seat's cards the first may hold.
  void HonourPassBars(LocalRandom& random, const std::array<CardMask, MaxSeats>& passBarred,
                      PlayoutPosition& position) const;
  PlayoutPosition base_;
  Seat seat_ = 0, partner_ = 0;
  CardMask partnerBarred_ = 0;
  std::array<PassBar, MaxTurnRecords> passBars_{};
  int passBarCount_ = 0;
  std::array<int, MaxSeats> known_{};  // slots 1..known_[s] of each row hold cards known to be there
  std::array<int, MaxHandSlots + 1> ownSlots_{};
  std::array<CardCode, 54> free_{};     // unseen cards that any other seat may hold
  std::array<CardCode, 54> barred_{};   // unseen cards the partner cannot hold
  std::array<Seat, 54> positionSeat_{};  // the seat of each open position, the partner's last
  int freeCount_ = 0, barredCount_ = 0, positions_ = 0, othersPositions_ = 0;
  bool valid_ = false;
};

// How many of the other seats' last turns (at most mostTurns of them) the planner would not have
// made with the cards the deal gives them: each seat then held its cards of the deal and every
// card it has played since. The fewer, the likelier the deal, if the others play as the planner.
// The count stops at `enough`: a deal that mismatches that often is no likelier than one known.
int PlannerMismatches(const PlayoutPosition& deal, const SeatKnowledge& knowledge, int mostTurns,
                      int enough = MaxTurnRecords);

}  // namespace ratoba
