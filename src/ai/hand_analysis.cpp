#include "ai/hand_analysis.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace ratoba {
namespace {

int ClampCount(std::span<const CardCode> slots, int n) {
  const int most = static_cast<int>(slots.size()) - 1;
  return std::clamp(n, 0, std::max(most, 0));
}

bool IsOrdinary(CardCode code) { return code >= 1 && code < JokerCode; }

// Bits 1..13: the positions an order table has.
constexpr std::uint32_t HeldPositionBits = ((std::uint32_t{1} << (RankCount + 1)) - 1) & ~std::uint32_t{1};

// Four times the strength position in the normal order, plus the suit; the joker beyond every card.
constexpr int SortKey(CardCode code, int direction) {
  if (IsJoker(code)) return direction == 1 ? 100 : -1;
  return 4 * StrengthOf(RankOf(code), false) + SuitOf(code);
}

// SortKey of the ordinary cards 1..52, looked up instead of worked out at every comparison.
constexpr std::array<int, JokerCode> OrdinarySortKeys = [] {
  std::array<int, JokerCode> keys{};
  for (CardCode code = 1; code < JokerCode; ++code) keys[code] = SortKey(code, 1);
  return keys;
}();

int SortKeyOf(CardCode code, int direction) {
  return IsOrdinary(code) ? OrdinarySortKeys[code] : SortKey(code, direction);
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

// An exchange sort over the slots that hold a card; the key of slot i is kept while j runs.
void SortHand(MutableSlots slots, int n, int direction) {
  n = ClampCount(slots, n);
  for (int i = 1; i < n; ++i) {
    if (slots[i] == NoCard) continue;
    int ki = SortKeyOf(slots[i], direction);
    for (int j = i + 1; j <= n; ++j) {
      if (slots[j] == NoCard) continue;
      const int kj = SortKeyOf(slots[j], direction);
      if ((direction == 1 && ki > kj) || (direction == 2 && ki < kj)) {
        std::swap(slots[i], slots[j]);
        ki = kj;
      }
    }
  }
}

// Each start j is extended over the positions that hold a card; with the joker option the joker
// fills the first missing position after the start and the extension goes on beyond it. Without
// the joker option the first start that reaches minLength wins, at its full length (FirstRunShape);
// with it the first of the longest. A start inside a stretch of held positions is always shorter than the
// stretch's own start, so only the starts of stretches are tried.
RunShape FindRunShape(std::uint32_t positions, int minLength, bool jokerAllowed, bool jokerHeld) {
  minLength = std::clamp(minLength, 1, RankCount);
  const std::uint32_t held = positions & HeldPositionBits;
  if (!jokerAllowed) return FirstRunShape(held, minLength);
  // Number of held positions from p upwards without a gap.
  auto stretch = [held](int p) { return p > RankCount ? 0 : std::countr_one(held >> p); };
  RunShape best;
  for (std::uint32_t starts = held & ~(held << 1); starts != 0; starts &= starts - 1) {
    const int j = std::countr_zero(starts);
    const int plain = stretch(j);
    const int gap = j + plain;  // first missing position after the start
    const bool filled = jokerHeld && gap <= RankCount;
    const int length = filled ? plain + 1 + stretch(gap + 1) : plain;
    if (length < minLength) continue;
    if (length > best.Length) best = {j, length, filled ? gap : 0};
  }
  return best;
}

}  // namespace ratoba
