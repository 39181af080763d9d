// The benchmark's positions of the strong levels, decided again once their games are gone (the
// sanitizer build runs this): every position is whole on its own and has a real choice.
#include "headless/decision_positions.h"

#include <gtest/gtest.h>

namespace ratoba {
namespace {

TEST(DecisionPositions, AreDecidedAgainAfterTheirGamesAreGone) {
  const auto positions = MakeDecisionPositions(60, 4242u, 2);
  ASSERT_GE(positions.size(), 60u);
  std::array<int, 3> kinds{};
  for (const auto& p : positions) {
    ++kinds[static_cast<int>(p->kind)];
    const SeatKnowledge k = p->Knowledge();
    ASSERT_NE(k.turns, nullptr);
    EXPECT_EQ(k.turns->cards.playedCount, k.log.playedCount);
    StrongStats stats;
    const LevelRequest request{2, 99, false, nullptr, nullptr, &stats};
    if (p->want > 0)
      ChooseLevelGiveaway(k, p->want, request);
    else
      ChooseLevelPlay(k, request);
    EXPECT_GT(stats.playouts, 0) << "a position without a choice";
    EXPECT_LE(stats.playouts, PlayoutBudgets[2]);
    EXPECT_EQ(stats.discardedPlayouts, 0);
  }
  for (int kind = 0; kind < 3; ++kind) EXPECT_GT(kinds[kind], 0) << "no position of kind " << kind;
}

}  // namespace
}  // namespace ratoba
