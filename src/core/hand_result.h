// The rules of the end of a hand, apart from its display.
#pragma once

#include <array>
#include <string>

#include "core/cards.h"
#include "core/errors.h"

namespace ratoba {

// The top title +20, the second +10, the second-lowest -10, the lowest -20 and the middle ones 0
// (three seats: +20, 0, -20); no change for any other value.
int PointsForTitle(int title, int seats);

// The decay rule: the first of seats 0..seats-1 that held the top title and did not earn it again
// falls to the lowest, and every seat whose next title is below the fallen seat's moves up by one.
void ApplyDecay(Players& players, int seats, ErrorReporter& errors);

// The two lines of the result panel: the human's next title and his score.
std::array<std::string, 2> ResultLines(const PlayerRecord& human, int seats);

}  // namespace ratoba
