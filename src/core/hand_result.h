// The rules of the end of a hand, apart from its display.
#pragma once

#include <array>
#include <string>

#include "core/cards.h"
#include "core/errors.h"

namespace ratoba {

// +20, +10, -10, -20 for titles 3..0; no change for any other value.
int PointsForTitle(int title);

// The decay rule: the first seat (0..3) that held title 3 and did not earn it again falls to 0,
// and every seat whose next title is below the fallen seat's moves up by one.
void ApplyDecay(Players& players, ErrorReporter& errors);

// The two lines of the result panel: the human's next title and his score.
std::array<std::string, 2> ResultLines(const PlayerRecord& human);

}  // namespace ratoba
