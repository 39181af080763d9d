/*
 * Packs a decision's level, seed and proofOn with the shared error reporter, hook and counters
 * into one LevelRequest, from which both the play and the giveaway are chosen.
 */
#include "game/search_player.h"

namespace ratoba {

LevelRequest SearchPlayer::Request(const ComputerDecision& decision) {
  return {decision.level, decision.seed, decision.proofOn, &errors_, hook_, &stats};
}

PlayOrder SearchPlayer::ChoosePlay(const SeatKnowledge& knowledge, const ComputerDecision& decision) {
  return ChooseLevelPlay(knowledge, Request(decision));
}

SlotList SearchPlayer::ChooseGiveaway(const SeatKnowledge& knowledge, int want, const ComputerDecision& decision) {
  return ChooseLevelGiveaway(knowledge, want, Request(decision));
}

}  // namespace ratoba
