// What the game asks of the computer player and of the deal record, as small interfaces, so a
// test can script either one.
#pragma once

#include <string>

#include "core/cards.h"
#include "core/field.h"
#include "core/slot_list.h"

namespace ratoba {

class ComputerPlayer {
 public:
  virtual ~ComputerPlayer() = default;
  // Kind 0 is a pass; otherwise Count hand slots in play order, the representative first.
  virtual PlayOrder ChoosePlay(Seat seat, const HandRow& hand, int dealt, const FieldState& field,
                               bool proofOn) = 0;
  // The want (1 or 2) slots of the cards the seat gives away.
  virtual SlotList ChooseGiveaway(Seat seat, const HandRow& hand, int dealt, int want, bool proofOn) = 0;
};

struct RecordedDeal {
  Players players{};
  Hands hands{};
};

class DealRecordStore {
 public:
  virtual ~DealRecordStore() = default;
  // Keeps the deal as it now stands, after copying the previous record aside.
  virtual void RecordDeal(const Players& players, const Hands& hands) = 0;
  // Reads the recorded deal back; false (with a reason) when it is missing or not a playable position.
  virtual bool RestoreDeal(RecordedDeal& deal, std::string& reason) = 0;
};

// Keeps nothing: every restore is refused.
class NoDealRecord final : public DealRecordStore {
 public:
  void RecordDeal(const Players&, const Hands&) override {}
  bool RestoreDeal(RecordedDeal&, std::string& reason) override {
    reason = "no deal has been recorded";
    return false;
  }
};

// Keeps the last deal in memory.
class MemoryDealRecord final : public DealRecordStore {
 public:
  void RecordDeal(const Players& players, const Hands& hands) override {
    deal_ = {players, hands};
    held_ = true;
  }
  bool RestoreDeal(RecordedDeal& deal, std::string& reason) override {
    if (!held_) {
      reason = "no deal has been recorded";
      return false;
    }
    deal = deal_;
    return true;
  }

 private:
  RecordedDeal deal_;
  bool held_ = false;
};

struct Settings;

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual void WriteSettings(const Settings& settings) = 0;
};

// Sees the game's events in the order they happen (the simulator's trace).
class GameObserver {
 public:
  virtual ~GameObserver() = default;
  virtual void OnDeal(int /*handNumber*/, const Players&, const Hands&, Seat /*leader*/) {}
  virtual void OnPick(Seat, const HandRow&, int /*dealt*/, int /*amount*/, const SlotList& /*slots*/) {}
  virtual void OnGiveaway(Seat, const HandRow&, int /*dealt*/, int /*want*/, const SlotList& /*slots*/) {}
  virtual void OnSwap(const SlotList& /*slots*/) {}
  virtual void OnPlay(Seat, const HandRow& /*before*/, int /*dealt*/, const FieldState&, const PlayOrder&) {}
  virtual void OnPass(Seat, const HandRow&, int /*dealt*/, const FieldState&) {}
  virtual void OnClear() {}
  virtual void OnOut(Seat, int /*place*/) {}
  virtual void OnEnd(const Players&) {}
};

}  // namespace ratoba
