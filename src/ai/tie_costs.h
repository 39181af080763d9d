// What a strong player weighs where the sampled deals cannot tell his moves apart: what a play
// spends (the joker, a set of four), the plays he does not make at all, and the cards of a giveaway.
#pragma once

#include <algorithm>
#include <array>

#include "ai/candidate_plays.h"
#include "ai/seat_knowledge.h"
#include "core/slot_list.h"

namespace ratoba {

// The cards of slots 1..dealt, and how many of each rank.
struct HeldCards {
  int cards = 0;
  std::array<int, RankCount + 1> ofRank{};
};

HeldCards HeldBy(const SeatKnowledge& k);

inline CardCode CardAt(const SeatKnowledge& k, int slot) { return k.hand[std::clamp(slot, 0, MaxHandSlots)]; }

// What a play spends that a strong player keeps while he can: the joker, and a set of four (more
// to break it up than to lay it whole). The play that goes out spends nothing.
int PlayCost(const SeatKnowledge& k, const HeldCards& held, const PlayOrder& play);

// The plays a strong player does not make: the joker alone while he holds eight cards or more (an
// ordinary lead or a pass keeps it for the end), and a set of four broken up to answer a single or
// a pair that a weaker rank beats.
class WinceCheck {
 public:
  WinceCheck(const SeatKnowledge& k, const HeldCards& held, const CandidateList& legal);
  bool Winces(const PlayOrder& play) const;

 private:
  static constexpr int NoPlain = 99;
  static constexpr int ManyCards = 8;
  // A group without the joker that keeps every set of four whole.
  bool IsPlainGroup(const PlayOrder& play) const;
  int Strength(const PlayOrder& play) const;
  const SeatKnowledge& k_;
  const HeldCards& held_;
  bool answersSmallGroup_ = false;
  int weakestPlain_ = NoPlain;
};

// The strongest cards of the normal order, which a strong player never gives away: the joker, the
// two and the ace.
inline constexpr int StrongestKept = 2;

// What a giveaway hands over: the stronger its cards, the more.
int GiveawayCost(const SeatKnowledge& k, const SlotList& give);

// The giveaway holds the joker, a two or an ace.
bool GivesStrongest(const SeatKnowledge& k, const SlotList& give);

// The seat's weakest ordinary cards of slots 1..dealt below the ace, weakest first, at most pool;
// their slots in slots[0..n), n returned.
int WeakestCards(const SeatKnowledge& k, int pool, std::array<int, MaxHandSlots + 1>& slots);

}  // namespace ratoba
