// Writes the game's events as one JSON object a line, and keeps a signature of them.
#pragma once

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/fnv_hash.h"
#include "core/local_rules.h"
#include "game/seams.h"

namespace ratoba::sim {

class TraceWriter final : public GameObserver {
 public:
  // out may be null: the events are then only signed.
  explicit TraceWriter(std::FILE* out) : out_(out) {}

  // The game line heads the trace. It is left out of the signature, so that fields it gains for
  // settings away from their defaults leave the signature of a default game as it was.
  // With house rules on it ends in their keys, in the table's order; it names the number of seats
  // when it is not four, and the lines of the seats list that many.
  void Game(unsigned seed, int hands, bool joker, bool decay, const std::array<int, MaxSeats>& strength,
            LocalRules rules = {}, int seats = DefaultSeats);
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
  void OnCut(Seat seat) override;
  void OnSpadeThree(Seat seat) override;
  void OnJackBack(bool on) override;
  void OnLock(std::uint8_t suits) override;
  void OnSkip(Seat seat, std::span<const Seat> skipped) override;
  void OnDirection(int direction) override;
  void OnDiscardDue(Seat seat, int most) override;
  void OnDiscard(Seat seat, std::span<const CardCode> cards) override;
  void OnFoul(Seat seat, int title) override;
  void OnUpheaval(Seat lowest, Seat top) override;

  // FNV-1a (64 bits) over the bytes of every line after the game line, each with its line end.
  std::uint64_t Signature() const { return signature_.Value(); }

  // Writes out what is buffered: 0 when every line reached the file, else the errno of the first
  // failure (the lines after it are signed all the same).
  int Finish();

 private:
  // Building the line at hand, in line_[0..length_).
  // Where the next bytes go, the buffer grown to hold them (rarely: it is kept from line to line).
  char* Room(std::size_t bytes) {
    if (length_ + bytes > line_.size()) Grow(bytes);
    return line_.data() + length_;
  }
  void Grow(std::size_t bytes);
  TraceWriter& Begin(std::string_view event);  // starts a line: {"e":"event"
  TraceWriter& Text(std::string_view text);
  TraceWriter& Number(long long value);
  template <class Range>
  TraceWriter& List(const Range& values, int from, int to);  // [values[from],..,values[to]]
  TraceWriter& Bool(bool value);
  TraceWriter& Field(const FieldState& field);
  TraceWriter& SeatField(int seat);  // "seat":N
  TraceWriter& EachSeat(const Players& players, int PlayerRecord::*field);
  int seats_ = DefaultSeats;
  void Sign();   // closes an event's line, signs it and writes it
  void Write();  // the line to the trace file, when there is one

  static int ErrorNumber() { return errno != 0 ? errno : EIO; }

  std::FILE* out_;
  int writeError_ = 0;
  std::string line_;
  std::size_t length_ = 0;
  Fnv1a signature_;
};

}  // namespace ratoba::sim
