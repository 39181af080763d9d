// The game's events as a table's seats are told them: the observer keeps each event with what
// every seat may see of it, and writes one seat's list when the table sends its next update.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/seams.h"
#include "session/json.h"

namespace ratoba::session {

struct TableEvent {
  std::string kind;            // "deal", "play", "pass" … (docs/protocol.md)
  Seat seat = -1;              // the seat it concerns; -1 for none
  int value = 0;               // the event's number (place, title, suits …), when it has one
  bool hasValue = false;
  std::vector<CardCode> cards; // public cards: a play, a discard
  std::vector<Seat> seats;     // the seats skipped
  std::vector<PassedCard> passed;  // the exchange: each card is shown to its giver and receiver only
};

class TableEvents final : public GameObserver {
 public:
  explicit TableEvents(GameObserver* also) : also_(also) {}

  // The events since the last Clear, as the seat may see them: a JSON array.
  void WriteFor(JsonWriter& out, Seat viewer) const;
  void Clear() { events_.clear(); }
  bool empty() const { return events_.empty(); }
  // The exchange of the hand in play is over (or there was none): the cards received are held.
  bool exchangeSettled() const { return exchangeSettled_; }

  void OnDeal(int handNumber, const Players& players, const Hands& hands, Seat leader) override;
  void OnPick(Seat seat, const HandRow& row, int dealt, int amount, const SlotList& slots) override;
  void OnGiveaway(Seat seat, const HandRow& row, int dealt, int want, const SlotList& slots) override;
  void OnSwap(const SlotList& slots) override;
  void OnExchange(std::span<const PassedCard> cards) override;
  void OnPlay(Seat seat, const HandRow& before, int dealt, const FieldState& field, const PlayOrder& order) override;
  void OnPass(Seat seat, const HandRow& before, int dealt, const FieldState& field) override;
  void OnRevolution(bool revolution) override;
  void OnTurn(Seat seat) override;
  void OnClear() override;
  void OnOut(Seat seat, int place) override;
  void OnEnd(const Players& players) override;
  void OnCut(Seat seat) override;
  void OnSpadeThree(Seat seat) override;
  void OnJackBack(bool on) override;
  void OnLock(std::uint8_t suits) override;
  void OnSkip(Seat player, std::span<const Seat> skipped) override;
  void OnDirection(int direction) override;
  void OnDiscardDue(Seat seat, int most) override;
  void OnDiscard(Seat seat, std::span<const CardCode> cards) override;
  void OnFoul(Seat seat, int title) override;
  void OnUpheaval(Seat lowest, Seat top) override;

 private:
  TableEvent& Add(std::string kind, Seat seat = -1);
  TableEvent& AddValue(std::string kind, Seat seat, int value);
  GameObserver* also_;
  std::vector<TableEvent> events_;
  bool exchangeSettled_ = true;
};

}  // namespace ratoba::session
