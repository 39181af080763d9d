#include "ai/hand_analysis.h"

#include <algorithm>
#include <utility>

namespace ratoba {
namespace {

int ClampCount(std::span<const CardCode> slots, int n) {
  const int most = static_cast<int>(slots.size()) - 1;
  return std::clamp(n, 0, std::max(most, 0));
}

bool IsOrdinary(CardCode code) { return code >= 1 && code < JokerCode; }

// Lowest-numbered slot holding each rank 1..13, NoSlot where the hand has none.
std::array<int, RankCount + 1> FirstSlotByRank(ConstSlots slots, int n) {
  std::array<int, RankCount + 1> first;
  first.fill(NoSlot);
  for (int s = n; s >= 1; --s)
    if (IsOrdinary(slots[s])) first[RankOf(slots[s])] = s;
  return first;
}

int SortKey(CardCode code, const PositionTable& normal, int direction) {
  if (IsJoker(code)) return direction == 1 ? 100 : -1;
  return 4 * normal[RankOf(code)] + SuitOf(code);
}

}  // namespace

CardLookup FindCard(ConstSlots slots, int n, CardCode code) {
  n = ClampCount(slots, n);
  for (int s = 1; s <= n; ++s)
    if (slots[s] == code) return {true, s};
  return {};
}

RankList RankSlots(ConstSlots slots, int n, int rank) {
  RankList list;
  n = ClampCount(slots, n);
  for (int s = 1; s <= n && list.Count < 4; ++s) {
    if (!IsOrdinary(slots[s]) || RankOf(slots[s]) != rank) continue;
    list.Slots[++list.Count] = s;
  }
  return list;
}

int CompactHand(MutableSlots slots, int n) {
  n = ClampCount(slots, n);
  int write = 1;
  for (int s = 1; s <= n; ++s) {
    if (slots[s] == NoCard) continue;
    if (write != s) {
      slots[write] = slots[s];
      slots[s] = NoCard;
    }
    ++write;
  }
  return write - 1;
}

PositionTable InvertOrder(const OrderTable& order) {
  PositionTable positions;
  positions.fill(NoSlot);
  for (int k = RankCount; k >= 1; --k)
    if (order[k] >= 1 && order[k] <= RankCount) positions[order[k]] = k;
  return positions;
}

void SortHand(MutableSlots slots, int n, int direction) {
  n = ClampCount(slots, n);
  const PositionTable normal = InvertOrder(NormalOrder);
  for (int i = 1; i < n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (slots[i] == NoCard || slots[j] == NoCard) continue;
      const int ki = SortKey(slots[i], normal, direction);
      const int kj = SortKey(slots[j], normal, direction);
      if ((direction == 1 && ki > kj) || (direction == 2 && ki < kj)) std::swap(slots[i], slots[j]);
    }
  }
}

RunList FindRun(ConstSlots slots, int n, const OrderTable& order, int minLength, bool jokerAllowed) {
  n = ClampCount(slots, n);
  minLength = std::clamp(minLength, 1, RankCount);
  RunList best;
  const std::array<int, RankCount + 1> first = FirstSlotByRank(slots, n);
  const CardLookup joker = jokerAllowed ? FindCard(slots, n, JokerCode) : CardLookup{};
  for (int j = 1; j <= 14 - minLength; ++j) {
    RunList run;
    bool jokerFree = joker.Found;
    for (int m = j; m <= RankCount; ++m) {
      const int rank = order[m];
      const int slot = (rank >= 1 && rank <= RankCount) ? first[rank] : NoSlot;
      if (slot != NoSlot) {
        run.Slots[++run.Length] = slot;
      } else if (jokerFree && m != j) {
        run.Slots[++run.Length] = joker.Slot;
        jokerFree = false;
      } else {
        break;
      }
    }
    if (run.Length < minLength) continue;
    if (!jokerAllowed) return run;
    if (run.Length > best.Length) best = run;
    if (best.Length >= 14 - j) break;
  }
  return best;
}

}  // namespace ratoba
