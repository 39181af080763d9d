// The human seat decided as a computer player would, its exchange choice told to the observer
// as the computer seats' are: the simulator's seat 0, and a table's seat 0 while the computer
// plays it.
#pragma once

#include "game/autopilot.h"

namespace ratoba {

class TracedSearchStrategy final : public HumanStrategy {
 public:
  TracedSearchStrategy(ComputerPlayer& computer, int level, UniformSource& random, GameObserver& observer)
      : search_(computer, level, &random), observer_(observer) {}
  SlotList ChooseExchange(const Game& game, int amount) override {
    const SlotList slots = search_.ChooseExchange(game, amount);
    observer_.OnGiveaway(0, game.hands()[0], game.players()[0].Dealt, amount, slots);
    return slots;
  }
  PlayOrder ChoosePlay(const Game& game) override { return search_.ChoosePlay(game); }
  SlotList ChooseDiscard(const Game& game, int most) override { return search_.ChooseDiscard(game, most); }

 private:
  SearchStrategy search_;
  GameObserver& observer_;
};

}  // namespace ratoba
