// Whole hands on the hand state: a random number of seats (3..6), a random deal, random titles and
// house rules, then random legal turns until the hand ends. Every hand must end, give each title once with points that sum to 0,
// and account for every card dealt: in the hands, laid on the table or discarded.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/hand_state.h"

namespace {

using namespace ratoba;

// The fuzzer's bytes, read one at a time; zeros once they run out.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  unsigned Next() { return at_ < size_ ? data_[at_++] : 0u; }
  unsigned Below(unsigned n) { return n == 0 ? 0 : Next() % n; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

class Abort final : public ErrorReporter {
 public:
  void ReportInternalError(int) override { std::abort(); }
};

HandState Deal(Bytes& in) {
  HandState h;
  h.rules = LocalRules(static_cast<std::uint16_t>((in.Next() | in.Next() << 8) & 0x7FF));
  const unsigned flags = in.Next();
  const bool joker = (flags & 1) != 0;
  h.decayOn = (flags & 2) != 0;
  h.seats = MinSeats + static_cast<int>((flags >> 2) % (MaxSeats - MinSeats + 1));
  std::array<CardCode, 53> deck{};
  const int cards = joker ? 53 : 52;
  for (int i = 0; i < cards; ++i) deck[i] = i + 1;
  for (int i = cards - 1; i > 0; --i) std::swap(deck[i], deck[in.Below(i + 1)]);
  std::array<int, MaxSeats> titles = {0, 1, 2, 3, 4, 5};
  for (int i = h.seats - 1; i > 0; --i) std::swap(titles[i], titles[in.Below(i + 1)]);
  for (Seat s = 0; s < h.seats; ++s) {
    h.titles[s] = titles[s];
    if (titles[s] == TitleRatoba) h.current = h.lastPlayed = s;
  }
  for (int i = 0; i < cards; ++i) {
    const Seat seat = static_cast<Seat>((h.current + i) % h.seats);
    h.hands[seat][++h.cardsLeft[seat]] = deck[i];
  }
  return h;
}

// A random set of the current seat's slots: as many as the table asks for (or 1..5 on an empty
// table), or up to the discard allowed.
PlayOrder RandomTurn(const HandState& h, Bytes& in) {
  const int held = h.cardsLeft[h.current];
  int want = h.discardDue > 0 ? static_cast<int>(in.Below(h.discardDue + 1))
             : h.field.FieldKind != PlayNone ? h.field.FieldCount
                                              : 1 + static_cast<int>(in.Below(5));
  if (want > held) want = held;
  std::array<int, MaxHandSlots + 1> slots{};
  for (int s = 1; s <= held; ++s) slots[s] = s;
  PlayOrder order;
  for (int e = 1; e <= want; ++e) {
    std::swap(slots[e], slots[e + static_cast<int>(in.Below(held - e + 1))]);
    order.Slots[++order.Count] = slots[e];
  }
  order.Kind = h.discardDue > 0 ? PlayNone : 1 + static_cast<int>(in.Below(2));
  return order;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  HandState h = Deal(in);
  int dealt = 0;
  for (Seat s = 0; s < h.seats; ++s) dealt += h.cardsLeft[s];
  Abort errors;
  int laid = 0, turns = 0;
  while (!h.ended) {
    if (++turns > 2000) std::abort();  // a hand that never ends
    PlayOrder turn = RandomTurn(h, in);
    // A few tries at a random play, then a pass (or the weakest lead on an empty table).
    for (int attempt = 0; attempt < 8 && !IsLegalTurn(h, turn); ++attempt) turn = RandomTurn(h, in);
    if (!IsLegalTurn(h, turn) || in.Below(6) == 0) turn = FallbackTurn(h);
    const bool discard = h.discardDue > 0;
    TurnEffects effects;
    if (!ApplyTurn(h, turn, errors, &effects)) std::abort();  // a legal turn refused
    if (!discard && turn.Kind != PlayNone) laid += turn.Count;
  }
  int held = 0, titleSet = 0, points = 0;
  for (Seat s = 0; s < h.seats; ++s) {
    held += h.cardsLeft[s];
    if (!IsTitle(h.nextTitles[s], h.seats)) std::abort();
    titleSet |= 1 << h.nextTitles[s];
  }
  for (int p : HandPoints(h)) points += p;
  const int discarded = std::popcount(h.discarded);
  const bool titlesOnce = titleSet == (1 << h.seats) - 1;
  if (!titlesOnce || points != 0 || h.finished != h.seats - 1 || held + laid + discarded != dealt) std::abort();
  return 0;
}
