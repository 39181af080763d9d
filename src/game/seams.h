// What the game asks of the computer player and of the deal record, as small interfaces, so a
// test can script either one.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ai/seat_knowledge.h"
#include "core/cards.h"
#include "core/field.h"
#include "core/local_rules.h"
#include "core/slot_list.h"
#include "store/file_access.h"

namespace ratoba {

// How a computer seat decides: its level (0 the planner, 1, 2), the seed of the decision's samples
// (drawn from the game's random source only for levels above 0) and the analysis window switch.
struct ComputerDecision {
  int level = 0;
  std::uint64_t seed = 0;
  bool proofOn = false;
};

class ComputerPlayer {
 public:
  virtual ~ComputerPlayer() = default;
  // Kind 0 is a pass; otherwise Count slots of the seat's row in play order, the representative first.
  virtual PlayOrder ChoosePlay(const SeatKnowledge& knowledge, const ComputerDecision& decision) = 0;
  // The want (1 or 2) slots of the cards the seat gives away.
  virtual SlotList ChooseGiveaway(const SeatKnowledge& knowledge, int want,
                                  const ComputerDecision& decision) = 0;
  // Up to most slots to discard after tens: by default the planner's choice among the seat's
  // cards (none for the level blind to the rules).
  virtual SlotList ChooseDiscard(const SeatKnowledge& knowledge, int most, int level);
};

struct RecordedDeal {
  Players players{};
  Hands hands{};
  LocalRules rules;          // the house rules of the deal; none: the standard game
  int seats = DefaultSeats;  // the number of seats dealt to, players[0..seats)
};

class DealRecordStore {
 public:
  virtual ~DealRecordStore() = default;
  // Keeps the deal to seats 0..seats-1 as it now stands, after copying the previous record aside; fails
  // when the record or its copy could not be written (the game goes on).
  virtual WriteResult RecordDeal(const Players& players, const Hands& hands, LocalRules rules, int seats) = 0;
  // Reads the recorded deal back; false (with a reason) when it is missing or not a playable position.
  virtual bool RestoreDeal(RecordedDeal& deal, std::string& reason) = 0;
};

// Keeps nothing: every restore is refused.
class NoDealRecord final : public DealRecordStore {
 public:
  WriteResult RecordDeal(const Players&, const Hands&, LocalRules, int) override { return {}; }
  bool RestoreDeal(RecordedDeal&, std::string& reason) override {
    reason = "no deal has been recorded";
    return false;
  }
};

// Keeps the last deal in memory.
class MemoryDealRecord final : public DealRecordStore {
 public:
  WriteResult RecordDeal(const Players& players, const Hands& hands, LocalRules rules = {},
                         int seats = DefaultSeats) override {
    deal_ = {players, hands, rules, seats};
    held_ = true;
    return {};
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

// Each write says how it went; the setting stays changed for this run either way.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual WriteResult WriteSettings(const Settings& settings) = 0;
  // The computer seats' strength, kept under its own key.
  virtual WriteResult WriteStrength(int strength) = 0;
  // The house rules, section Rules alone.
  virtual WriteResult WriteRules(LocalRules rules) = 0;
  // The number of seats, key Players alone.
  virtual WriteResult WriteSeats(int seats) = 0;
};

// One card that changes hands in the exchange.
struct PassedCard {
  Seat giver = 0, receiver = 0;
  CardCode card = NoCard;
};

// Sees the game's events in the order they happen (the simulator's trace).
class GameObserver {
 public:
  virtual ~GameObserver() = default;
  virtual void OnDeal(int /*handNumber*/, const Players&, const Hands&, Seat /*leader*/) {}
  virtual void OnPick(Seat, const HandRow&, int /*dealt*/, int /*amount*/, const SlotList& /*slots*/) {}
  virtual void OnGiveaway(Seat, const HandRow&, int /*dealt*/, int /*want*/, const SlotList& /*slots*/) {}
  virtual void OnSwap(const SlotList& /*slots*/) {}  // the human's cards to give, confirmed
  virtual void OnExchange(std::span<const PassedCard> /*cards*/) {}  // every card, once they have flown
  virtual void OnPlay(Seat, const HandRow& /*before*/, int /*dealt*/, const FieldState&, const PlayOrder&) {}
  virtual void OnPass(Seat, const HandRow&, int /*dealt*/, const FieldState&) {}
  virtual void OnRevolution(bool /*revolution*/) {}  // a group of four turned the order
  virtual void OnTurn(Seat) {}                       // the turn has reached the seat
  virtual void OnClear() {}
  virtual void OnOut(Seat, int /*place*/) {}
  virtual void OnEnd(const Players&) {}
  // What the human does at the table that has no picture of its own to be seen by.
  virtual void OnRaise(CardCode, bool /*raised*/) {}  // he raised or lowered a card himself
  // The hint raised these slots of his row: a play of the kind, or his giveaway (kind PlayNone);
  // kind PlayNone with no slots advises passing.
  virtual void OnHint(const HandRow&, int /*kind*/, const SlotList& /*slots*/) {}
  // Enter pressed nothing: on his turn the raised cards are no play (want 0), in the exchange he
  // has not raised the want cards to give.
  virtual void OnRefused(int /*want*/) {}
  // The house rules' effects, each as it happens.
  virtual void OnCut(Seat) {}                     // a group with an 8 cleared the table
  virtual void OnSpadeThree(Seat) {}              // the ♠3 answered the joker and cleared
  virtual void OnJackBack(bool /*on*/) {}         // the jack back began, or ended with the table
  virtual void OnLock(std::uint8_t /*suits*/) {}  // the table is locked to these suits (bit s)
  virtual void OnSkip(Seat /*player*/, std::span<const Seat> /*skipped*/) {}
  virtual void OnDirection(int /*direction*/) {}    // +1 in seat order, -1 reversed
  virtual void OnDiscardDue(Seat, int /*most*/) {}  // the seat may discard up to most cards
  virtual void OnDiscard(Seat, std::span<const CardCode> /*cards*/) {}
  virtual void OnFoul(Seat, int /*title*/) {}                // out on a forbidden finish: this title
  virtual void OnUpheaval(Seat /*lowest*/, Seat /*top*/) {}  // the two seats swap their hands
  // A house rule alone now refuses the human's raised cards, for the reason given (as the table shows it).
  virtual void OnRefusal(const std::string& /*reason*/) {}
  // A kind of file (settings, scores, the deal record) has begun to fail to be written: the line the
  // window shows, what could not be saved and why.
  virtual void OnSaveFailed(const std::string& /*line*/) {}
};

}  // namespace ratoba
