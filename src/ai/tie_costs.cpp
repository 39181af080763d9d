/*
 * Prices plays and giveaways from the cards alone, with no playout. HeldBy counts the hand once,
 * and PlayCost and WinceCheck read those counts; WinceCheck keeps references to the knowledge and
 * the counts, so both must outlive it. The giveaway functions rank cards by their normal order, so
 * a revolution in force does not change their answers.
 */
#include "ai/tie_costs.h"

namespace ratoba {

HeldCards HeldBy(const SeatKnowledge& k) {
  HeldCards held;
  for (int s = 1; s <= k.dealt && s <= MaxHandSlots; ++s) {
    const CardCode card = k.hand[s];
    if (card < 1 || card > JokerCode) continue;
    ++held.cards;
    // The joker counts as a card held but for no rank, so it never completes a set of four.
    if (!IsJoker(card)) ++held.ofRank[RankOf(card)];
  }
  return held;
}

int PlayCost(const SeatKnowledge& k, const HeldCards& held, const PlayOrder& play) {
  if (play.Count >= held.cards) return 0;
  std::array<int, RankCount + 1> played{};
  int cost = 0;
  for (int e = 1; e <= play.Count; ++e) {
    const CardCode card = CardAt(k, play.Slots[e]);
    if (IsJoker(card))
      cost += 2;
    else if (card >= 1 && card <= 52)
      ++played[RankOf(card)];
  }
  // Of four sevens, playing two adds 2 and laying all four adds 1; two sevens with the joker come
  // to 4.
  for (int rank = 1; rank <= RankCount; ++rank)
    if (held.ofRank[rank] == 4 && played[rank] > 0) cost += played[rank] < 4 ? 2 : 1;
  return cost;
}

WinceCheck::WinceCheck(const SeatKnowledge& k, const HeldCards& held, const CandidateList& legal)
    : k_(k), held_(held) {
  const FieldState& f = k.field;
  answersSmallGroup_ = f.FieldKind == PlayNone || (f.FieldKind == PlayGroup && f.FieldCount <= 2);
  for (int i = 0; i < legal.count; ++i)
    if (IsPlainGroup(legal.plays[i])) weakestPlain_ = std::min(weakestPlain_, Strength(legal.plays[i]));
}

bool WinceCheck::Winces(const PlayOrder& play) const {
  if (!answersSmallGroup_ || play.Kind != PlayGroup) return false;
  const CardCode card = CardAt(k_, play.Slots[1]);
  if (IsJoker(card)) return play.Count == 1 && held_.cards >= ManyCards;
  // On an empty table a set of four is not refused. With no plain group among the legal plays,
  // weakestPlain_ stays at NoPlain, which leaves the set free to answer.
  return k_.field.FieldKind != PlayNone && held_.ofRank[RankOf(card)] == 4 && weakestPlain_ < Strength(play);
}

bool WinceCheck::IsPlainGroup(const PlayOrder& play) const {
  if (play.Kind != PlayGroup) return false;
  for (int e = 1; e <= play.Count; ++e) {
    const CardCode card = CardAt(k_, play.Slots[e]);
    if (IsJoker(card) || held_.ofRank[RankOf(card)] == 4) return false;
  }
  return play.Count <= 2;
}

int WinceCheck::Strength(const PlayOrder& play) const {
  return k_.field.StrengthOfRank(RankOf(CardAt(k_, play.Slots[1])));
}

namespace {
int NormalStrength(CardCode card) { return IsJoker(card) ? RankCount + 1 : StrengthOf(RankOf(card), false); }
}  // namespace

int GiveawayCost(const SeatKnowledge& k, const SlotList& give) {
  int cost = 0;
  for (int e = 1; e <= give.Count; ++e) cost += NormalStrength(CardAt(k, give.Slots[e]));
  return cost;
}

bool GivesStrongest(const SeatKnowledge& k, const SlotList& give) {
  // 13 - 2 leaves 11 as the highest position that may go; 12, 13 and the joker's 14 count as
  // strongest.
  for (int e = 1; e <= give.Count; ++e)
    if (NormalStrength(CardAt(k, give.Slots[e])) > RankCount - StrongestKept) return true;
  return false;
}

int WeakestCards(const SeatKnowledge& k, int pool, std::array<int, MaxHandSlots + 1>& slots) {
  int n = 0;
  // Taking positions 1 to 11 in the outer loop puts the weakest first, with equal ranks in slot
  // order.
  for (int p = 1; p <= RankCount - StrongestKept && n < pool; ++p)
    for (int s = 1; s <= k.dealt && s <= MaxHandSlots && n < pool; ++s)
      if (k.hand[s] >= 1 && k.hand[s] <= 52 && StrengthOf(RankOf(k.hand[s]), false) == p) slots[n++] = s;
  return n;
}

}  // namespace ratoba
