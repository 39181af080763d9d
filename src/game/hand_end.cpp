// The end of a hand: the last title, the decay rule, the points and the result panel.
#include "core/hand_result.h"
#include "core/texts.h"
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
  model_.resultLines[0] = std::string(texts::ResultLeadIn) +
                          std::string(texts::TitleText(players_[0].NextTitle)) +
                          std::string(texts::ResultLeadOut);
  model_.resultLines[1] =
      std::string(texts::ScoreLeadIn) + std::to_string(players_[0].Points) + std::string(texts::ScoreLeadOut);
  model_.BringPictureToFront(PicResultPanel);
  model_.ShowPicture(PicResultPanel, true);
}

}  // namespace ratoba
