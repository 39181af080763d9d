// The end of a hand: the last title, the decay rule, the points and the result panel.
#include "core/hand_result.h"

#include "core/game.h"
#include "core/texts.h"

namespace ratoba {

int PointsForTitle(int title) {
  constexpr int points[4] = {-20, -10, 10, 20};
  return title >= 0 && title <= 3 ? points[title] : 0;
}

void ApplyDecay(Players& players, ErrorReporter& errors) {
  Seat fallen = -1;
  for (Seat s = 0; s < SeatCount && fallen < 0; ++s)
    if (players[s].Title == 3 && players[s].NextTitle != 3) fallen = s;
  if (fallen < 0) return;
  const int fallenTitle = players[fallen].NextTitle;
  for (PlayerRecord& p : players) {
    if (p.NextTitle >= fallenTitle) continue;
    if (p.NextTitle == 3)
      errors.ReportInternalError(193);
    else if (p.NextTitle == 2)
      errors.ReportInternalError(194);
    else
      ++p.NextTitle;
  }
  players[fallen].NextTitle = 0;
}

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
  model.resultLines[0] = std::string(texts::ResultLeadIn) +
                         std::string(texts::TitleText(players[0].NextTitle)) +
                         std::string(texts::ResultLeadOut);
  model.resultLines[1] =
      std::string(texts::ScoreLeadIn) + std::to_string(players[0].Points) + std::string(texts::ScoreLeadOut);
  model.BringPictureToFront(PicNext);
  model.ShowPicture(PicNext, true);
}

}  // namespace ratoba
