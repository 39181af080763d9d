/*
 * Collects what happens in the game between two updates and writes it out as JSON for one seat at
 * a time. The observer's callbacks append to one list, apart from those for the exchange's
 * choices, and each then passes its call on to a second observer if there is one. WriteFor leaves
 * the list as it is, so the session writes it for every seat first and calls Clear afterwards. The
 * callbacks also keep the flag that tells whether received cards already belong to their new
 * holders.
 */
#include "session/table_events.h"

namespace ratoba::session {

// The reference points into the vector and is good only until the next Add, which may move the
// events. Callers fill in the event at once and do not keep it.
TableEvent& TableEvents::Add(std::string kind, Seat seat) {
  TableEvent& event = events_.emplace_back();
  event.kind = std::move(kind);
  event.seat = seat;
  return event;
}

TableEvent& TableEvents::AddValue(std::string kind, Seat seat, int value) {
  TableEvent& event = Add(std::move(kind), seat);
  event.value = value;
  // Zero is a real value, as when a revolution ends, so a flag and not the number decides whether
  // "value" is written.
  event.hasValue = true;
  return event;
}

void TableEvents::WriteFor(JsonWriter& out, Seat viewer) const {
  out.BeginArray("events");
  for (const TableEvent& event : events_) {
    out.BeginObject().Text("e", event.kind);
    // Events of the whole table, such as a clear or a lock, carry seat -1 and get no "seat"
    // member.
    if (event.seat >= 0) out.Number("seat", event.seat);
    if (event.hasValue) out.Number("value", event.value);
    // The array is written for these kinds even when it is empty, so a reader can count on it.
    if (event.kind == "play" || event.kind == "discard") {
      out.BeginArray("cards");
      for (CardCode card : event.cards) out.Item(card);
      out.EndArray();
    }
    if (event.kind == "skip") {
      out.BeginArray("skipped");
      for (Seat seat : event.seats) out.Item(seat);
      out.EndArray();
    }
    if (event.kind == "exchange") {
      out.BeginArray("moves");
      for (const PassedCard& move : event.passed) {
        out.BeginObject().Number("from", move.giver).Number("to", move.receiver);
        // All seats learn who passed a card to whom, but the card itself goes only to its giver
        // and receiver. If seat 3 gives to seat 0, seats 1 and 2 see just "from" and "to".
        if (viewer == move.giver || viewer == move.receiver) out.Number("card", move.card);
        out.EndObject();
      }
      out.EndArray();
    }
    out.EndObject();
  }
  out.EndArray();
}

void TableEvents::OnDeal(int handNumber, const Players& players, const Hands& hands, Seat leader) {
  AddValue("deal", leader, handNumber);
  // From here to OnExchange or the first OnTurn, the view and the card checks look only at dealt
  // slots.
  exchangeSettled_ = false;
  if (also_) also_->OnDeal(handNumber, players, hands, leader);
}

// The choices of the exchange are each seat's own; the exchange event tells their outcome.
void TableEvents::OnPick(Seat seat, const HandRow& row, int dealt, int amount, const SlotList& slots) {
  if (also_) also_->OnPick(seat, row, dealt, amount, slots);
}

void TableEvents::OnGiveaway(Seat seat, const HandRow& row, int dealt, int want, const SlotList& slots) {
  if (also_) also_->OnGiveaway(seat, row, dealt, want, slots);
}

void TableEvents::OnSwap(const SlotList& slots) {
  if (also_) also_->OnSwap(slots);
}

void TableEvents::OnExchange(std::span<const PassedCard> cards) {
  // The span belongs to the caller, so its cards are copied to last until the next update.
  Add("exchange").passed.assign(cards.begin(), cards.end());
  exchangeSettled_ = true;
  if (also_) also_->OnExchange(cards);
}

void TableEvents::OnPlay(Seat seat, const HandRow& before, int dealt, const FieldState& field,
                         const PlayOrder& order) {
  TableEvent& event = AddValue("play", seat, order.Kind);
  // Slots counts from 1 and holds positions in the row as it was before the play. With Count 2 and
  // slots 4 and 5, the cards are before[4] and before[5].
  for (int e = 1; e <= order.Count; ++e) event.cards.push_back(before[order.Slots[e]]);
  if (also_) also_->OnPlay(seat, before, dealt, field, order);
}

void TableEvents::OnPass(Seat seat, const HandRow& before, int dealt, const FieldState& field) {
  Add("pass", seat);
  if (also_) also_->OnPass(seat, before, dealt, field);
}

void TableEvents::OnRevolution(bool revolution) {
  AddValue("revolution", -1, revolution ? 1 : 0);
  if (also_) also_->OnRevolution(revolution);
}

void TableEvents::OnTurn(Seat seat) {
  Add("turn", seat);
  // A hand without an exchange gets no OnExchange, so the first turn has to set the flag.
  exchangeSettled_ = true;  // play has begun
  if (also_) also_->OnTurn(seat);
}

void TableEvents::OnClear() {
  Add("clear");
  if (also_) also_->OnClear();
}

void TableEvents::OnOut(Seat seat, int place) {
  AddValue("out", seat, place);
  if (also_) also_->OnOut(seat, place);
}

void TableEvents::OnEnd(const Players& players) {
  Add("end");
  if (also_) also_->OnEnd(players);
}

void TableEvents::OnCut(Seat seat) {
  Add("cut", seat);
  if (also_) also_->OnCut(seat);
}

void TableEvents::OnSpadeThree(Seat seat) {
  Add("spadeThree", seat);
  if (also_) also_->OnSpadeThree(seat);
}

void TableEvents::OnJackBack(bool on) {
  AddValue("jackBack", -1, on ? 1 : 0);
  if (also_) also_->OnJackBack(on);
}

void TableEvents::OnLock(std::uint8_t suits) {
  AddValue("lock", -1, suits);
  if (also_) also_->OnLock(suits);
}

void TableEvents::OnSkip(Seat player, std::span<const Seat> skipped) {
  Add("skip", player).seats.assign(skipped.begin(), skipped.end());
  if (also_) also_->OnSkip(player, skipped);
}

void TableEvents::OnDirection(int direction) {
  AddValue("direction", -1, direction);
  if (also_) also_->OnDirection(direction);
}

void TableEvents::OnDiscardDue(Seat seat, int most) {
  AddValue("discardDue", seat, most);
  if (also_) also_->OnDiscardDue(seat, most);
}

void TableEvents::OnDiscard(Seat seat, std::span<const CardCode> cards) {
  Add("discard", seat).cards.assign(cards.begin(), cards.end());
  if (also_) also_->OnDiscard(seat, cards);
}

void TableEvents::OnFoul(Seat seat, int title) {
  AddValue("foul", seat, title);
  if (also_) also_->OnFoul(seat, title);
}

void TableEvents::OnUpheaval(Seat lowest, Seat top) {
  // The event has room for one seat, so the top seat travels as the value.
  AddValue("upheaval", lowest, top);
  if (also_) also_->OnUpheaval(lowest, top);
}

}  // namespace ratoba::session
