// The computer seats' discard after tens, the default of the computer player's seam.
#include "ai/discard_choice.h"
#include "ai/strong_player.h"
#include "game/seams.h"

namespace ratoba {

SlotList ComputerPlayer::ChooseDiscard(const SeatKnowledge& k, int most, int level) {
  return ChooseDiscards(k.hand, k.dealt, most, k.field, k.PlannerView(level != RuleBlindLevel));
}

}  // namespace ratoba
