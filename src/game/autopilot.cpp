#include "game/autopilot.h"

#include "ai/strong_player.h"

namespace ratoba {

Autopilot::Step Autopilot::Advance(Game& game) {
  if (game.ended()) return Step::Stuck;
  switch (game.phase()) {
    case Phase::Exchange:
      Exchange(game);
      return Step::Acted;
    case Phase::Play:
      if (game.currentSeat() == 0 && game.model().isButtonActive(CmdPass)) {
        Play(game);
        return Step::Acted;
      }
      if (!game.paceMaker().enabled) return Step::Stuck;
      game.Tick();
      return Step::Acted;
    case Phase::BetweenHands:
      return game.model().isButtonActive(CmdNext) ? Step::HandOver : Step::Stuck;
    default:
      return Step::Stuck;
  }
}

// Presses the human's cards so that exactly the given slots stand raised, lowering first.
void Autopilot::RaiseExactly(Game& game, const SlotList& slots) {
  std::array<bool, HandSlots + 1> wanted{};
  for (int e = 1; e <= slots.Count; ++e)
    if (slots.Slots[e] >= 1 && slots.Slots[e] <= HandSlots) wanted[slots.Slots[e]] = true;
  const PlayerRecord& human = game.players()[0];
  for (int pass = 0; pass < 2; ++pass) {
    for (int slot = 1; slot <= human.Dealt; ++slot) {
      const int sprite = human.FirstSprite + slot - 1;
      const bool lower = pass == 0 && game.isRaised(sprite) && !wanted[slot];
      const bool raise = pass == 1 && !game.isRaised(sprite) && wanted[slot];
      if (lower || raise) game.MouseDown(sprite);
    }
  }
}

void Autopilot::Exchange(Game& game) {
  if (game.humanExchangeAmount() > 0)
    RaiseExactly(game, strategy_.ChooseExchange(game, game.humanExchangeAmount()));
  game.PressButton(CmdSwap);
}

void Autopilot::Play(Game& game) {
  const PlayOrder choice = strategy_.ChoosePlay(game);
  if (choice.Kind != PlayNone) {
    SlotList raise;
    for (int e = 1; e <= choice.Count; ++e) raise.Add(choice.Slots[e]);
    RaiseExactly(game, raise);
    if (game.model().isButtonActive(CmdOkay)) {
      game.PressButton(CmdOkay);
      return;
    }
    ++refusedPlays;
  }
  game.PressButton(CmdPass);
}

ComputerDecision SearchStrategy::Decision() {
  ComputerDecision decision;
  decision.level = level_;
  if (level_ > 0 && random_ != nullptr) decision.seed = DecisionSeed(random_->NextUniform());
  return decision;
}

SlotList SearchStrategy::ChooseExchange(const Game& game, int amount) {
  return computer_.ChooseGiveaway(game.knowledgeOf(0), amount, Decision());
}

PlayOrder SearchStrategy::ChoosePlay(const Game& game) { return computer_.ChoosePlay(game.knowledgeOf(0), Decision()); }

}  // namespace ratoba
