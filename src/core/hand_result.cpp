// The rules of the end of a hand: points for a title and the decay rule.
#include "core/hand_result.h"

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

}  // namespace ratoba
