// Whole hands through the engine on a table that pauses for no time: how many hands a second.
#include <benchmark/benchmark.h>

#include "game/autopilot.h"
#include "game/game.h"
#include "headless/silent_table.h"
#include "game/search_player.h"

namespace ratoba {
namespace {

void BM_PlayHands(benchmark::State& state) {
  SilentTable table;
  table.watched = false;
  MersenneSource random(2026);
  SearchPlayer computer(table);
  NoDealRecord records;
  Settings settings;
  settings.UseJoker = state.range(0) ? -1 : 0;
  settings.DecayOn = -1;
  Game game({table, random, computer, records, nullptr}, settings);
  SearchStrategy strategy(computer);
  Autopilot autopilot(strategy);
  game.Load();
  game.PressButton(CmdStart);
  for (auto _ : state) {
    while (autopilot.Advance(game) == Autopilot::Step::Acted) {
    }
    game.PressButton(CmdNext);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["errors"] = static_cast<double>(table.errors.size());
  state.SetLabel(state.range(0) ? "joker" : "no joker");
}
BENCHMARK(BM_PlayHands)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ratoba

BENCHMARK_MAIN();
