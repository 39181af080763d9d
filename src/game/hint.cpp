// The hint: in the human's place, the strongest computer level chooses his play or his giveaway,
// and the cards it chose are raised for him through his own presses, so the buttons follow as if
// he had raised them himself.
#include <string_view>

#include "ai/strong_player.h"
#include "core/fnv_hash.h"
#include "game/game.h"
#include "game/raise_exactly.h"

namespace ratoba {

namespace {

void AddNumber(Fnv1a& hash, int value) {
  hash.Add(std::string_view(reinterpret_cast<const char*>(&value), sizeof value));
}

// The search's seed for advice on this position: the same position always gets the same advice, and
// asking for it leaves the game's random source alone.
std::uint64_t PositionSeed(const SeatKnowledge& k) {
  Fnv1a hash;
  for (int slot = 1; slot <= k.dealt && slot <= MaxHandSlots; ++slot) AddNumber(hash, k.hand[slot]);
  for (const int value :
       {k.field.FieldKind, k.field.FieldCount, int{k.field.FieldStrength}, int{k.field.Revolution},
        int{k.field.JackBack}, int{k.field.LockedSuits}, k.lastPlayedSeat})
    AddNumber(hash, value);
  for (Seat s = 0; s < k.seats; ++s) {
    AddNumber(hash, k.titles[s]);
    AddNumber(hash, k.cardsLeft[s]);
    AddNumber(hash, k.places[s]);
  }
  for (int i = 0; i < k.givenCount; ++i) AddNumber(hash, k.given[i]);
  for (int i = 0; i < k.receivedCount; ++i) AddNumber(hash, k.received[i]);
  for (int i = 0; i < k.log.playedCount; ++i) AddNumber(hash, k.log.played[i]);
  if (k.turns)
    for (int t = 0; t < k.turns->turnCount; ++t)
      AddNumber(hash, k.turns->turns[t].seat * 2 + int{k.turns->turns[t].passed});
  return hash.Value();
}

}  // namespace

bool Game::hintAvailable() const {
  if (phase_ == Phase::Play) return hand_.current == 0 && model_.isButtonActive(CmdPass);
  return phase_ == Phase::Exchange && humanExchangeAmount_ > 0 && model_.buttons[CmdSwap].visible;
}

void Game::MenuHint() {
  Handle([&] {
    if (!hintAvailable()) return;
    const SeatKnowledge knowledge = knowledgeOf(0);
    ComputerDecision decision;
    decision.level = StrongestLevel;
    decision.seed = PositionSeed(knowledge);
    if (phase_ == Phase::Exchange) {
      const SlotList giveaway = computer_.ChooseGiveaway(knowledge, humanExchangeAmount_, decision);
      RaiseForHint(giveaway);
      if (observer_) observer_->OnHint(hands()[0], PlayNone, giveaway);
      return;
    }
    const PlayOrder play = HumanDiscards() ? ComputerDiscard(0) : computer_.ChoosePlay(knowledge, decision);
    RaiseForHint(SlotsOf(play));
    if (observer_) observer_->OnHint(hands()[0], play.Kind, SlotsOf(play));
    if (play.Count == 0) {
      // Passing (or discarding nothing) is the advice: Enter passes; the next press of a card gives Esc back
      // to Pass.
      model_.SetButton(CmdPass, true, true, RoleDefault);
    }
  });
}

void Game::RaiseForHint(const SlotList& slots) {
  PressToRaiseExactly(*this, slots, [this](int sprite) { PressCard(sprite); });
}

}  // namespace ratoba
