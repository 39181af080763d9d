/*
 * Plays a game unattended, one event per Advance call, with the phase choosing between the
 * exchange, a human move, a timer tick and the end of a hand. For a human move strategy_ picks
 * slots, RaiseExactly presses those cards, and a button then commits them, so the raising must
 * come first. Every event that acts is counted by Acted across the whole hand.
 */
#include "game/autopilot.h"

#include "ai/discard_choice.h"
#include "ai/strong_player.h"
#include "game/raise_exactly.h"

namespace ratoba {

Autopilot::Step Autopilot::Advance(Game& game) {
  if (game.ended() || overran) return Step::Stuck;
  switch (game.phase()) {
    case Phase::Exchange:
      Exchange(game);
      return Acted();
    case Phase::Play:
      if (game.currentSeat() == 0 && game.model().isButtonActive(CmdPass)) {
        Play(game);
        return Acted();
      }
      if (!game.paceMaker().enabled) return Step::Stuck;
      game.Tick();
      return Acted();
    case Phase::BetweenHands:
      // Advance does not press Next itself, so calls repeated here answer HandOver again until the
      // caller does.
      stepsThisHand_ = 0;
      return game.model().isButtonActive(CmdNext) ? Step::HandOver : Step::Stuck;
    default:
      return Step::Stuck;
  }
}

Autopilot::Step Autopilot::Acted() {
  // Step 1000 still returns Acted; step 1001 sets overran, after which Advance returns Stuck at
  // once.
  if (++stepsThisHand_ <= MostStepsPerHand) return Step::Acted;
  overran = true;
  if (errors_ != nullptr) errors_->ReportInternalError(HandWithoutEnd);
  return Step::Stuck;
}

int Autopilot::PlayHands(Game& game, int hands) {
  for (int ended = 0; ended < hands;) {
    const Step step = Advance(game);
    if (step == Step::Stuck) return ended;
    if (step != Step::HandOver) continue;
    if (++ended < hands) game.PressButton(CmdNext);
  }
  return hands;
}

// Through the human's own inputs: mouse presses on his cards.
void Autopilot::RaiseExactly(Game& game, const SlotList& slots) {
  PressToRaiseExactly(game, slots, [&game](int sprite) { game.MouseDown(sprite); });
}

void Autopilot::Exchange(Game& game) {
  // With a negative amount StartExchange has already raised the cards owed. Swap goes through only
  // when the raised count equals the amount's absolute value, so they are left as they stand.
  if (game.humanExchangeAmount() > 0)
    RaiseExactly(game, strategy_.ChooseExchange(game, game.humanExchangeAmount()));
  game.PressButton(CmdSwap);
}

void Autopilot::Play(Game& game) {
  if (game.discardAllowed() > 0) {
    Discard(game);
    return;
  }
  const PlayOrder choice = strategy_.ChoosePlay(game);
  if (choice.Kind != PlayNone) {
    RaiseExactly(game, SlotsOf(choice));
    if (game.model().isButtonActive(CmdOkay)) {
      game.PressButton(CmdOkay);
      return;
    }
    ++refusedPlays;
  }
  game.PressButton(CmdPass);
}

void Autopilot::Discard(Game& game) {
  const SlotList chosen = strategy_.ChooseDiscard(game, game.discardAllowed());
  RaiseExactly(game, chosen);
  game.PressButton(chosen.Count > 0 && game.model().isButtonActive(CmdOkay) ? CmdOkay : CmdPass);
}

ComputerDecision SearchStrategy::Decision() {
  ComputerDecision decision;
  decision.level = level_;
  // Level 0 draws nothing from the random source, and without a source the seed keeps its default.
  if (level_ > 0 && random_ != nullptr) decision.seed = DecisionSeed(random_->NextUniform());
  return decision;
}

SlotList SearchStrategy::ChooseExchange(const Game& game, int amount) {
  return computer_.ChooseGiveaway(game.knowledgeOf(0), amount, Decision());
}

PlayOrder SearchStrategy::ChoosePlay(const Game& game) {
  return computer_.ChoosePlay(game.knowledgeOf(0), Decision());
}

SlotList SearchStrategy::ChooseDiscard(const Game& game, int most) {
  const SeatKnowledge k = game.knowledgeOf(0);
  return ChooseDiscards(k.hand, k.dealt, most, k.field, k.PlannerView(level_ != RuleBlindLevel));
}

}  // namespace ratoba
