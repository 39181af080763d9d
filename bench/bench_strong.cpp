// Speed of the stronger levels' decisions over 10,000 positions taken from seeded games: every
// play and exchange choice of the computer seats, with and without the joker and the decay rule.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "ai/strong_player.h"
#include "game/autopilot.h"
#include "game/game.h"
#include "headless/silent_table.h"
#include "game/search_player.h"

namespace ratoba {
namespace {

constexpr int kDecisions = 10000;

struct Position {
  SeatKnowledge knowledge;
  int want = 0;  // 0: a play; 1 or 2: the cards to give
};

// Plays as the planner and keeps every position a computer seat decides in.
class PositionRecorder final : public ComputerPlayer {
 public:
  PositionRecorder(ErrorReporter& errors, std::vector<Position>& positions)
      : search_(errors), positions_(positions) {}
  PlayOrder ChoosePlay(const SeatKnowledge& k, const ComputerDecision& d) override {
    positions_.push_back({k, 0});
    return search_.ChoosePlay(k, d);
  }
  SlotList ChooseGiveaway(const SeatKnowledge& k, int want, const ComputerDecision& d) override {
    positions_.push_back({k, want});
    return search_.ChooseGiveaway(k, want, d);
  }

 private:
  SearchPlayer search_;
  std::vector<Position>& positions_;
};

std::vector<Position> MakePositions() {
  std::vector<Position> positions;
  positions.reserve(kDecisions + 64);
  for (int rules = 0; static_cast<int>(positions.size()) < kDecisions; ++rules) {
    SilentTable table;
    MersenneSource random(4242u + static_cast<unsigned>(rules));
    PositionRecorder computer(table, positions);
    NoDealRecord records;
    Settings settings;
    settings.UseJoker = rules % 2 ? FlagOn : FlagOff;
    settings.DecayOn = rules % 4 >= 2 ? FlagOn : FlagOff;
    Game game({table, random, computer, records, nullptr}, settings);
    SearchStrategy human(computer);
    Autopilot autopilot(human);
    game.Load();
    game.PressButton(CmdStart);
    for (int hand = 0; hand < 20 && static_cast<int>(positions.size()) < kDecisions; ++hand) {
      while (autopilot.Advance(game) == Autopilot::Step::Acted) {
      }
      game.PressButton(CmdNext);
    }
  }
  positions.resize(kDecisions);
  return positions;
}

const std::vector<Position>& Positions() {
  static const std::vector<Position> set = MakePositions();
  return set;
}

double TimeDecision(const Position& p, int level, std::uint64_t seed) {
  const LevelRequest request{level, seed, false, nullptr, nullptr, nullptr};
  const auto start = std::chrono::steady_clock::now();
  if (p.want > 0)
    benchmark::DoNotOptimize(ChooseLevelGiveaway(p.knowledge, p.want, request));
  else
    benchmark::DoNotOptimize(ChooseLevelPlay(p.knowledge, request));
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// Every position decided once and timed on its own; the twenty slowest are timed again three
// times and keep their fastest run, which leaves out interruptions by the system.
void RunLevel(benchmark::State& state, int level) {
  const std::vector<Position>& set = Positions();
  std::vector<std::pair<double, int>> micros;
  for (auto _ : state) {
    micros.clear();
    for (int i = 0; i < static_cast<int>(set.size()); ++i) micros.push_back({TimeDecision(set[i], level, i), i});
  }
  std::sort(micros.begin(), micros.end());
  double slowestPlay = 0, slowestGiveaway = 0;
  for (size_t k = micros.size() - std::min<size_t>(20, micros.size()); k < micros.size(); ++k) {
    const Position& p = set[micros[k].second];
    double best = micros[k].first;
    for (int run = 0; run < 3; ++run) best = std::min(best, TimeDecision(p, level, micros[k].second));
    double& slowest = p.want > 0 ? slowestGiveaway : slowestPlay;
    slowest = std::max(slowest, best);
  }
  state.counters["decisions"] = static_cast<double>(set.size());
  state.counters["median_us"] = micros[micros.size() / 2].first;
  state.counters["slowest_us"] = std::max(slowestPlay, slowestGiveaway);
  state.counters["slowest_play_us"] = slowestPlay;
  state.counters["slowest_giveaway_us"] = slowestGiveaway;
}

void BM_LevelOneDecisions(benchmark::State& state) { RunLevel(state, 1); }
void BM_LevelTwoDecisions(benchmark::State& state) { RunLevel(state, 2); }

BENCHMARK(BM_LevelOneDecisions)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelTwoDecisions)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ratoba

BENCHMARK_MAIN();
