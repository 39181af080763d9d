// Writes the game's events as one JSON object a line.
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "game/seams.h"

namespace ratoba::sim {

class TraceWriter final : public GameObserver {
 public:
  explicit TraceWriter(std::FILE* out) : out_(out) {}

  void Game(unsigned seed, int hands, bool joker, bool decay, const std::array<int, SeatCount>& strength);
  void Giveaway(Seat seat, const HandRow& hand, int dealt, int want, const SlotList& slots);
  void Error(int number);

  void OnDeal(int handNumber, const Players& players, const Hands& hands, Seat leader) override;
  void OnPick(Seat seat, const HandRow& hand, int dealt, int amount, const SlotList& slots) override;
  void OnGiveaway(Seat seat, const HandRow& hand, int dealt, int want, const SlotList& slots) override {
    Giveaway(seat, hand, dealt, want, slots);
  }
  void OnSwap(const SlotList& slots) override;
  void OnPlay(Seat seat, const HandRow& before, int dealt, const FieldState& field,
              const PlayOrder& play) override;
  void OnPass(Seat seat, const HandRow& hand, int dealt, const FieldState& field) override;
  void OnClear() override;
  void OnOut(Seat seat, int place) override;
  void OnEnd(const Players& players) override;

 private:
  void Line(const std::string& text);
  std::FILE* out_;
};

}  // namespace ratoba::sim
