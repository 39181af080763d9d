// The hint: in the human's place, the strongest computer level chooses his play or his giveaway,
// and the cards it chose are raised for him through his own presses, so the buttons follow as if
// he had raised them himself.
#include "ai/strong_player.h"
#include "game/game.h"
#include "game/raise_exactly.h"

namespace ratoba {

bool Game::hintAvailable() const {
  if (phase_ == Phase::Play) return hand_.current == 0 && model_.isButtonActive(CmdPass);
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
    RaiseForHint(SlotsOf(play));
    if (play.Kind == PlayNone) {
      // Passing is the advice: Enter passes; the next press of a card gives Esc back to Pass.
      model_.SetButton(CmdPass, true, true, RoleDefault);
    }
  });
}

void Game::RaiseForHint(const SlotList& slots) {
  PressToRaiseExactly(*this, slots, [this](int sprite) { PressCard(sprite); });
}

}  // namespace ratoba
