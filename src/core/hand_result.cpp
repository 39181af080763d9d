// The rules of the end of a hand: points for a title, the decay rule and the result panel's lines.
#include "core/hand_result.h"

#include "core/texts.h"

namespace ratoba {

int PointsForTitle(int title) {
  constexpr int points[TitleCount] = {-20, -10, 10, 20};
  return IsTitle(title) ? points[title] : 0;
}

// Needs the next titles of all seats to be set. If the fallen seat earned 2, the seats with 0 and
// 1 rise to 1 and 2 and it drops to 0, so the titles stay distinct.
void ApplyDecay(Players& players, ErrorReporter& errors) {
  Seat fallen = -1;
  for (Seat s = 0; s < SeatCount && fallen < 0; ++s)
    if (players[s].Title == TitleTycoon && players[s].NextTitle != TitleTycoon) fallen = s;
  if (fallen < 0) return;
  const int fallenTitle = players[fallen].NextTitle;
  for (PlayerRecord& p : players) {
    // The fallen seat skips itself here, its title being equal. With a fallen title of at most 2,
    // only 0 and 1 get past, so neither report below is made.
    if (p.NextTitle >= fallenTitle) continue;
    if (p.NextTitle == TitleTycoon)
      errors.ReportInternalError(DecayMeetsTycoon);
    else if (p.NextTitle == TitleRich)
      errors.ReportInternalError(DecayMeetsRich);
    else
      ++p.NextTitle;
  }
  players[fallen].NextTitle = TitleRatoba;
}

std::array<std::string, 2> ResultLines(const PlayerRecord& human) {
  return {std::string(texts::ResultLeadIn) + std::string(texts::TitleText(human.NextTitle)) +
              std::string(texts::ResultLeadOut),
          std::string(texts::ScoreLeadIn) + std::to_string(human.Points) + std::string(texts::ScoreLeadOut)};
}

}  // namespace ratoba
