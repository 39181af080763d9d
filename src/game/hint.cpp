// The hint: in the human's place, the strongest computer level chooses his play or his giveaway,
// and the cards it chose are raised for him through his own presses, so the buttons follow as if
// he had raised them himself.
#include "ai/strong_player.h"
#include "game/game.h"

namespace ratoba {

bool Game::hintAvailable() const {
  if (phase_ == Phase::Play) return currentSeat_ == 0 && model_.isButtonActive(CmdPass);
  return phase_ == Phase::Exchange && humanExchangeAmount_ > 0 && model_.buttons[CmdSwap].visible;
}

void Game::MenuHint() {
  Handle([&] {
    if (!hintAvailable()) return;
    ComputerDecision decision;
    decision.level = StrongestLevel;
    decision.seed = DecisionSeed(random_.NextUniform());
    if (phase_ == Phase::Exchange) {
      RaiseForHint(computer_.ChooseGiveaway(knowledgeOf(0), humanExchangeAmount_, decision));
      return;
    }
    const PlayOrder play = computer_.ChoosePlay(knowledgeOf(0), decision);
    SlotList slots;
    for (int e = 1; e <= play.Count; ++e) slots.Add(play.Slots[e]);
    RaiseForHint(slots);
    if (play.Kind == PlayNone) {
      // Passing is the advice: Enter passes; the next press of a card gives Esc back to Pass.
      model_.SetButton(CmdPass, true, true, RoleDefault);
    }
  });
}

// Exactly the given slots of the human's row end up raised: the others are lowered first.
void Game::RaiseForHint(const SlotList& slots) {
  std::array<bool, HandSlots + 1> wanted{};
  for (int e = 1; e <= slots.Count; ++e)
    if (slots.Slots[e] >= 1 && slots.Slots[e] <= players_[0].Dealt) wanted[slots.Slots[e]] = true;
  for (int slot = 1; slot <= players_[0].Dealt; ++slot) {
    const int sprite = players_[0].FirstSprite + slot - 1;
    if (isRaised(sprite) && !wanted[slot]) PressCard(sprite);
  }
  for (int slot = 1; slot <= players_[0].Dealt; ++slot) {
    const int sprite = players_[0].FirstSprite + slot - 1;
    if (!isRaised(sprite) && wanted[slot] && hands_[0][slot] != NoCard) PressCard(sprite);
  }
}

}  // namespace ratoba
