// The rules of the end of a hand: points for a title, the decay rule and the result panel's lines.
#include "core/hand_result.h"

#include "core/texts.h"

namespace ratoba {

int PointsForTitle(int title, int seats) {
  if (!IsTitle(title, seats)) return 0;
  const int top = TopTitle(seats);
  if (title == top) return 20;
  if (title == TitleRatoba) return -20;
  if (seats < 4) return 0;  // three seats: the middle title alone between them
  if (title == top - 1) return 10;
  return title == TitleRatoba + 1 ? -10 : 0;
}

void ApplyDecay(Players& players, int seats, ErrorReporter& errors) {
  const int top = TopTitle(seats);
  Seat fallen = -1;
  for (Seat s = 0; s < seats && fallen < 0; ++s)
    if (players[s].Title == top && players[s].NextTitle != top) fallen = s;
  if (fallen < 0) return;
  const int fallenTitle = players[fallen].NextTitle;
  for (Seat s = 0; s < seats; ++s) {
    PlayerRecord& p = players[s];
    if (p.NextTitle >= fallenTitle) continue;
    if (p.NextTitle == top)
      errors.ReportInternalError(DecayMeetsTycoon);
    else if (p.NextTitle == top - 1)
      errors.ReportInternalError(DecayMeetsRich);
    else
      ++p.NextTitle;
  }
  players[fallen].NextTitle = TitleRatoba;
}

std::array<std::string, 2> ResultLines(const PlayerRecord& human, int seats) {
  return {std::string(texts::ResultLeadIn) + std::string(texts::TitleText(human.NextTitle, seats)) +
              std::string(texts::ResultLeadOut),
          std::string(texts::ScoreLeadIn) + std::to_string(human.Points) + std::string(texts::ScoreLeadOut)};
}

}  // namespace ratoba
