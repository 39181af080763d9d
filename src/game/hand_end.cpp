// The end of a hand: the last title, the decay rule, the points and the result panel.
#include "core/hand_result.h"
#include "game/game.h"
#include "game/pacing.h"

namespace ratoba {

void Game::EndHand() {
  phase_ = Phase::BetweenHands;
  for (PlayerRecord& p : players_)
    if (p.CardsLeft != 0) p.NextTitle = TitleRatoba;
  if (settings_.DecayOn) ApplyDecay(players_, table_);
  for (PlayerRecord& p : players_) p.Points += PointsForTitle(p.NextTitle);
  if (observer_) observer_->OnEnd(players_);
  Pause(LookPauseMs);
  model_.SetButton(CmdOkay, false, false, RoleNone);
  model_.SetButton(CmdPass, false, false, RoleNone);
  model_.SetButton(CmdNext, true, true, RoleDefault);
  model_.SetButton(CmdQuit, true, true, RoleCancel);
  model_.resultLines = ResultLines(players_[0]);
  model_.BringPictureToFront(PicResultPanel);
  model_.ShowPicture(PicResultPanel, true);
}

}  // namespace ratoba
