/*
 * Picks exchange slots by walking the ranks from one end of the order: the amount's sign chooses
 * the end, its size the number.
 */
#include "ai/exchange_pick.h"

#include <algorithm>
#include <cstdlib>

#include "ai/hand_analysis.h"

namespace ratoba {

SlotList PickExchangeCards(const HandRow& hand, int dealt, int amount, ErrorReporter& errors) {
  SlotList list;
  const int want = std::min(std::abs(amount), MaxPlayCards);
  dealt = std::clamp(dealt, 0, MaxHandSlots);
  if (list.Full(want)) return list;
  // With -2 and a joker held, the joker goes first, then one card from ReversedOrder.
  if (amount < 0) {
    const CardLookup joker = FindCard(hand, dealt, JokerCode);
    if (joker.Found) list.Add(joker.Slot);
  }
  const OrderTable& order = amount <= 0 ? ReversedOrder : NormalOrder;
  for (int p = 1; p <= RankCount && !list.Full(want); ++p) {
    const RankList ranks = RankSlots(hand, dealt, order[p]);
    for (int k = 1; k <= ranks.Count && !list.Full(want); ++k) list.Add(ranks.Slots[k]);
  }
  // A short list is still returned after the report.
  if (!list.Full(want)) errors.ReportInternalError(ExchangeCardsMissing);
  return list;
}

}  // namespace ratoba
