// The end of a hand: the last title, the decay rule, the points and the result panel.
#include "core/hand_result.h"
#include "game/game.h"

namespace ratoba {

void Game::EndHand() {
  Phase = PhaseBetweenHands;
  for (PlayerRecord& p : players)
    if (p.CardsLeft != 0) p.NextTitle = 0;
  if (settings.DecayOn) ApplyDecay(players, table_);
  for (PlayerRecord& p : players) p.Points += PointsForTitle(p.NextTitle);
  if (observer_) observer_->OnEnd(players);
  Pause(500);
  model.SetButton(CmdOkay, false, false, RoleNone);
  model.SetButton(CmdPass, false, false, RoleNone);
  model.SetButton(CmdNext, true, true, RoleDefault);
  model.SetButton(CmdQuit, true, true, RoleCancel);
  model.resultLines = ResultLines(players[0]);
  model.BringPictureToFront(PicNext);
  model.ShowPicture(PicNext, true);
}

}  // namespace ratoba
