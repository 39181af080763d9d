// The end of a hand: the titles the hand state settled, the points and the result panel.
#include "core/hand_result.h"
#include "game/game.h"
#include "game/pacing.h"

namespace ratoba {

void Game::EndHand() {
  phase_ = Phase::BetweenHands;
  for (Seat s = 0; s < seats_; ++s) {
    players_[s].CardsLeft = hand_.cardsLeft[s];
    players_[s].NextTitle = hand_.nextTitles[s];
    players_[s].Points += PointsForTitle(players_[s].NextTitle, seats_);
  }
  if (observer_) observer_->OnEnd(players_);
  Pause(LookPauseMs);
  model_.SetButton(CmdOkay, false, false, RoleNone);
  model_.SetButton(CmdPass, false, false, RoleNone);
  model_.SetButton(CmdNext, true, true, RoleDefault);
  model_.SetButton(CmdQuit, true, true, RoleCancel);
  model_.resultLines = ResultLines(players_[0], seats_);
  model_.BringPictureToFront(PicResultPanel);
  model_.ShowPicture(PicResultPanel, true);
}

}  // namespace ratoba
