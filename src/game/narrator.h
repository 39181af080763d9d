// Tells the game's events as short spoken phrases, in the order they happen, to whoever listens
// (a screen reader through the window). While nobody listens it builds nothing.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "game/seams.h"
#include "game/spoken.h"

namespace ratoba {

class Narrator final : public GameObserver {
 public:
  std::function<bool()> listening;                // false or unset: the events pass unspoken
  std::function<void(const std::string&)> speak;  // gets each phrase
  std::function<int()> seatCount;                 // the game's number of seats; unset: four

  void OnDeal(int handNumber, const Players& players, const Hands&, Seat) override;
  void OnExchange(std::span<const PassedCard> cards) override;
  void OnPlay(Seat seat, const HandRow& before, int, const FieldState&, const PlayOrder& order) override;
  void OnPass(Seat seat, const HandRow&, int, const FieldState&) override;
  void OnRevolution(bool revolution) override;
  void OnTurn(Seat seat) override;
  void OnClear() override;
  void OnOut(Seat seat, int place) override;
  void OnEnd(const Players& players) override;
  void OnPick(Seat seat, const HandRow& hand, int, int amount, const SlotList& slots) override;
  void OnRaise(CardCode card, bool raised) override;
  void OnHint(const HandRow& hand, int kind, const SlotList& slots) override;
  void OnRefused(int want) override;
  void OnCut(Seat) override;
  void OnSpadeThree(Seat) override;
  void OnJackBack(bool on) override;
  void OnLock(std::uint8_t suits) override;
  void OnSkip(Seat, std::span<const Seat> skipped) override;
  void OnDirection(int direction) override;
  void OnDiscardDue(Seat seat, int most) override;
  void OnDiscard(Seat, std::span<const CardCode> cards) override;
  void OnFoul(Seat seat, int) override;
  void OnUpheaval(Seat, Seat) override;
  void OnRefusal(const std::string& reason) override;
  void OnSaveFailed(const std::string& line) override;

 private:
  bool Listening() const { return speak && listening && listening(); }
  int Seats() const { return seatCount ? seatCount() : DefaultSeats; }
  SeatAt At(Seat seat) const { return {seat, Seats()}; }
  void Say(const std::string& phrase) const;
  std::array<int, MaxSeats> titles_{};  // of the hand dealt last: who exchanges with the human
};

}  // namespace ratoba
