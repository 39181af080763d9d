// Speed of the stronger levels' decisions on 2,000 positions where a level-2 seat of a real game
// had a choice (first leads, other plays and exchanges), from seeded games with and without the
// joker and the decay rule; and of level 2 on as many positions from games under every house rule,
// and from games of six and of three seats.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "headless/decision_positions.h"

namespace ratoba {
namespace {

constexpr size_t kDecisions = 2000;

using PositionSet = std::vector<std::unique_ptr<DecisionPosition>>;

const PositionSet& Positions() {
  static const auto set = MakeDecisionPositions(kDecisions, 4242u, 10);
  return set;
}

const PositionSet& HouseRulePositions() {
  static const auto set = MakeDecisionPositions(kDecisions, 4242u, 10, LocalRules::All());
  return set;
}

const PositionSet& SeatedPositions(int seats) {
  static const auto six = MakeDecisionPositions(kDecisions, 4242u, 10, {}, 6);
  static const auto three = MakeDecisionPositions(kDecisions, 4242u, 10, {}, 3);
  return seats == 6 ? six : three;
}

double TimeDecision(const DecisionPosition& p, int level, std::uint64_t seed) {
  const SeatKnowledge k = p.Knowledge();
  const LevelRequest request{level, seed, false, nullptr, nullptr, nullptr};
  const auto start = std::chrono::steady_clock::now();
  if (p.want > 0)
    benchmark::DoNotOptimize(ChooseLevelGiveaway(k, p.want, request));
  else
    benchmark::DoNotOptimize(ChooseLevelPlay(k, request));
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The median, the 99th percentile and the slowest of one kind's times in the one pass (all kinds:
// kind < 0), as play meets them: a decision the system interrupts counts as slow as it was.
struct Figures {
  double median = 0, p99 = 0, slowest = 0;
  int count = 0;
};

Figures FiguresOf(const PositionSet& set, const std::vector<double>& micros, int kind) {
  std::vector<double> times;
  for (size_t i = 0; i < micros.size(); ++i)
    if (kind < 0 || static_cast<int>(set[i]->kind) == kind) times.push_back(micros[i]);
  if (times.empty()) return {};
  std::sort(times.begin(), times.end());
  Figures f;
  f.count = static_cast<int>(times.size());
  f.median = times[times.size() / 2];
  f.p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
  f.slowest = times.back();
  return f;
}

void RunLevel(benchmark::State& state, int level, const PositionSet& set) {
  std::vector<double> micros;
  for (auto _ : state) {
    micros.clear();
    for (size_t i = 0; i < set.size(); ++i) micros.push_back(TimeDecision(*set[i], level, i));
  }
  const char* names[] = {"first_lead", "play", "exchange"};
  for (int kind = -1; kind < 3; ++kind) {
    const Figures f = FiguresOf(set, micros, kind);
    const std::string name = kind < 0 ? "" : std::string(names[kind]) + "_";
    state.counters[name + "decisions"] = f.count;
    state.counters[name + "median_us"] = f.median;
    state.counters[name + "p99_us"] = f.p99;
    state.counters[name + "slowest_us"] = f.slowest;
  }
}

void BM_LevelOneDecisions(benchmark::State& state) { RunLevel(state, 1, Positions()); }
void BM_LevelTwoDecisions(benchmark::State& state) { RunLevel(state, 2, Positions()); }
void BM_LevelTwoDecisionsAllHouseRules(benchmark::State& state) { RunLevel(state, 2, HouseRulePositions()); }
void BM_LevelTwoDecisionsSixSeats(benchmark::State& state) { RunLevel(state, 2, SeatedPositions(6)); }
void BM_LevelTwoDecisionsThreeSeats(benchmark::State& state) { RunLevel(state, 2, SeatedPositions(3)); }

BENCHMARK(BM_LevelOneDecisions)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelTwoDecisions)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelTwoDecisionsAllHouseRules)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelTwoDecisionsSixSeats)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelTwoDecisionsThreeSeats)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ratoba

BENCHMARK_MAIN();
