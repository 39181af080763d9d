// The computer player the game uses: the planner of the move search and its exchange choice at
// level 0, the stronger players above it. Every decision's playouts are counted in stats.
#pragma once

#include "ai/search.h"
#include "ai/strong_player.h"
#include "game/seams.h"

namespace ratoba {

class SearchPlayer final : public ComputerPlayer {
 public:
  explicit SearchPlayer(ErrorReporter& errors, ProofHook* hook = nullptr) : errors_(errors), hook_(hook) {}

  PlayOrder ChoosePlay(const SeatKnowledge& knowledge, const ComputerDecision& decision) override;
  SlotList ChooseGiveaway(const SeatKnowledge& knowledge, int want, const ComputerDecision& decision) override;
  StrongStats stats;

 private:
  LevelRequest Request(const ComputerDecision& decision);
  ErrorReporter& errors_;
  ProofHook* hook_;
};

}  // namespace ratoba
