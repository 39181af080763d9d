#include "ai/sampled_choice.h"

#include <gtest/gtest.h>

#include <vector>

namespace ratoba {
namespace {

constexpr SampleBudget Strong{8, 64, 700};

std::array<int, MaxCandidates> Costs(std::vector<int> list) {
  std::array<int, MaxCandidates> costs{};
  std::copy(list.begin(), list.end(), costs.begin());
  return costs;
}

// Every candidate's points on deal d, in whole points, from a table of candidates by deals.
struct TableOfPoints {
  std::vector<std::vector<int>> points;  // repeated over the deals
  int calls = 0;
  int operator()(int c, int d, bool& ok) {
    ++calls;
    ok = true;
    const std::vector<int>& row = points[static_cast<size_t>(c)];
    return row[static_cast<size_t>(d) % row.size()];
  }
};

int Pick(TableOfPoints& table, const std::vector<int>& costs, const SampleBudget& budget = Strong) {
  SampleTally tally;
  table.calls = 0;
  const int best = PickBest(static_cast<int>(table.points.size()), Costs(costs), budget, table, tally);
  EXPECT_EQ(tally.playouts, table.calls);
  return best;
}

TEST(SampledChoice, NeverRunsMorePlayoutsThanTheBudget) {
  for (const SampleBudget budget : {Strong, SampleBudget{4, 8, 100}}) {
    for (int count : {1, 2, 3, 5, 9, 40, 87, 100, MaxCandidates}) {
      TableOfPoints table;
      for (int c = 0; c < count; ++c) table.points.push_back({c % 3 * 10, -10, 20, (c * 7) % 5 * 10 - 20});
      Pick(table, std::vector<int>(static_cast<size_t>(count), 0), budget);
      EXPECT_LE(table.calls, budget.mostPlayouts) << count << " candidates";
      // Two candidates spend what the budget allows them, up to the most deals each.
      if (count == 2) {
        EXPECT_EQ(table.calls, std::min(budget.mostPlayouts, 2 * budget.mostDeals));
      }
    }
  }
}

TEST(SampledChoice, ATieGoesToTheCheapestThenToThePlannersMove) {
  TableOfPoints level{{{10}, {10}, {10}, {10}}};
  EXPECT_EQ(Pick(level, {0, 0, 0, 0}), 0);
  EXPECT_EQ(Pick(level, {2, 0, 1, 0}), 1);
  EXPECT_EQ(Pick(level, {2, 3, 1, 2}), 2);
}

TEST(SampledChoice, TheBestMeanWinsBeyondTheNoise) {
  // Candidate 2 gains 20 points on every deal: no noise at all.
  TableOfPoints clear{{{-10}, {-10}, {10}, {-20}}};
  EXPECT_EQ(Pick(clear, {0, 0, 2, 0}), 2);
  EXPECT_EQ(Pick(clear, {0, 0, WinceCost + 2, 0}), 2);
}

// Candidate 1 scores as candidate 0 but where the lead says: in tens of points, on the given deals.
TableOfPoints Leading(const std::vector<std::pair<int, int>>& leads) {
  TableOfPoints table{{std::vector<int>(64), std::vector<int>(64)}};
  for (int d = 0; d < 64; ++d) table.points[0][d] = table.points[1][d] = d % 4 * 10 - 10;
  for (const auto& [deal, lead] : leads) table.points[1][deal] -= lead * 10;
  return table;
}

TEST(SampledChoice, ACheaperMoveWithinTheNoiseIsAsGood) {
  // Candidate 0 leads by 20 points on 2 of the 64 deals: 1.4 standard errors of the mean lead.
  TableOfPoints near = Leading({{5, 2}, {37, 2}});
  EXPECT_EQ(Pick(near, {2, 0}), 0);          // the cheaper move trails by more than the noise
  EXPECT_EQ(Pick(near, {WinceCost, 0}), 1);  // a wincing best move needs twice the noise
  EXPECT_EQ(Pick(near, {0, 2}), 0);
  // Leads of 20 on three deals and losses of 20 on two: within one error.
  TableOfPoints closer = Leading({{1, 2}, {9, 2}, {30, 2}, {44, -2}, {60, -2}});
  EXPECT_EQ(Pick(closer, {1, 0}), 1);
  EXPECT_EQ(Pick(closer, {0, 1}), 0);
  // Four deals of 20: two errors; the wincing best move keeps its lead.
  TableOfPoints clear = Leading({{1, 2}, {9, 2}, {30, 2}, {44, 2}});
  EXPECT_EQ(Pick(clear, {WinceCost, 0}), 0);
}

TEST(SampledChoice, APlayoutWithAnErrorCountsForNothing) {
  // Candidate 1 would win on its failed deals; it loses on the others.
  struct Failing {
    int operator()(int c, int d, bool& ok) {
      ok = c == 0 || d % 2 == 0;
      return c == 0 ? 0 : (ok ? -10 : 20);
    }
  } failing;
  SampleTally tally;
  EXPECT_EQ(PickBest(2, Costs({0, 0}), Strong, failing, tally), 0);
  EXPECT_EQ(tally.discarded, Strong.mostDeals / 2);
}

}  // namespace
}  // namespace ratoba
