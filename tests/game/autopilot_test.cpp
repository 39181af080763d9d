// A hand that never ends, every seat passing on the empty table for ever: the autopilot stops it
// with an internal error after its most steps instead of looping.
#include "game/autopilot.h"

#include <gtest/gtest.h>

#include "headless/silent_table.h"

namespace ratoba {
namespace {

class PassingComputer final : public ComputerPlayer {
 public:
  PlayOrder ChoosePlay(const SeatKnowledge&, const ComputerDecision&) override { return {}; }
  SlotList ChooseGiveaway(const SeatKnowledge& k, int want, const ComputerDecision&) override {
    SlotList give;
    for (int s = 1; s <= want && s <= k.dealt; ++s) give.Add(s);
    return give;
  }
};

class PassingHuman final : public HumanStrategy {
 public:
  SlotList ChooseExchange(const Game&, int amount) override {
    SlotList give;
    for (int s = 1; s <= amount; ++s) give.Add(s);
    return give;
  }
  PlayOrder ChoosePlay(const Game&) override {
    ++turns;
    return {};
  }
  int turns = 0;
};

TEST(Autopilot, AHandThatGoesOnForEverStopsWithAnInternalError) {
  SilentTable table;
  MersenneSource random(5);
  PassingComputer computer;
  NoDealRecord records;
  Game game({table, random, computer, records, nullptr}, Settings{});
  PassingHuman human;
  Autopilot autopilot(human, &table);
  game.Load();
  game.PressButton(CmdStart);
  EXPECT_EQ(autopilot.PlayHands(game, 3), 0);
  EXPECT_TRUE(autopilot.overran);
  EXPECT_EQ(table.errors, std::vector<int>{HandWithoutEnd});
  EXPECT_GT(human.turns, MostStepsPerHand / DefaultSeats - 2);
  EXPECT_LE(human.turns, MostStepsPerHand / DefaultSeats + 1);
  EXPECT_EQ(autopilot.Advance(game), Autopilot::Step::Stuck) << "the game went on after the stop";
}

}  // namespace
}  // namespace ratoba
