// Drives a game without a window: it delivers the pacing timer's ticks and makes the human's
// moves through the human's own inputs (mouse presses on his cards and the buttons).
#pragma once

#include "core/slot_list.h"
#include "game/game.h"

namespace ratoba {

// Decides for the human seat; the autopilot carries the decision out on the table.
class HumanStrategy {
 public:
  virtual ~HumanStrategy() = default;
  // The cards to give when the human may choose (amount > 0).
  virtual SlotList ChooseExchange(const Game& game, int amount) = 0;
  // Kind 0 passes; otherwise the slots to raise.
  virtual PlayOrder ChoosePlay(const Game& game) = 0;
  // After tens: up to most slots to discard; none by default.
  virtual SlotList ChooseDiscard(const Game& /*game*/, int /*most*/) { return {}; }
};

// The most steps (a computer turn, a move of the human, the exchange) one hand may take: 54 cards
// laid one at a time with five passes after each (six seats) and a discard after each ten take far
// fewer. A hand that goes on past it is a fault.
inline constexpr int MostStepsPerHand = 1000;

class Autopilot {
 public:
  enum class Step { Acted, HandOver, Stuck };

  // A hand that goes on past MostStepsPerHand is reported to errors (when set) as HandWithoutEnd.
  explicit Autopilot(HumanStrategy& strategy, ErrorReporter* errors = nullptr)
      : strategy_(strategy), errors_(errors) {}
  // One event: a tick while the timer runs and the human cannot act, otherwise the human's move.
  // HandOver when the hand has ended and the result waits; Stuck when nothing can happen, or when
  // the hand has gone on past its most steps (then overran is set).
  Step Advance(Game& game);
  // Advances until `hands` hands have ended, pressing Next between them (not after the last),
  // or until nothing can happen; the number of hands that ended.
  int PlayHands(Game& game, int hands);
  int refusedPlays = 0;  // human plays the table would not take (then the human passes)
  bool overran = false;  // a hand went on past MostStepsPerHand

 private:
  void Exchange(Game& game);
  void Play(Game& game);
  void Discard(Game& game);
  void RaiseExactly(Game& game, const SlotList& slots);
  Step Acted();
  HumanStrategy& strategy_;
  ErrorReporter* errors_;
  int stepsThisHand_ = 0;
};

// The human plays like a computer player of the given level (0 the planner): the same decisions
// on what his seat may know. Above level 0 each decision draws its seed from the random source.
class SearchStrategy final : public HumanStrategy {
 public:
  explicit SearchStrategy(ComputerPlayer& computer, int level = 0, UniformSource* random = nullptr)
      : computer_(computer), level_(level), random_(random) {}
  SlotList ChooseExchange(const Game& game, int amount) override;
  PlayOrder ChoosePlay(const Game& game) override;
  SlotList ChooseDiscard(const Game& game, int most) override;

 private:
  ComputerDecision Decision();
  ComputerPlayer& computer_;
  int level_;
  UniformSource* random_;
};

}  // namespace ratoba
