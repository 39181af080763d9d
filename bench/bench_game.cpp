// Whole hands through the engine on a table that pauses for no time: how many hands a second.
#include <benchmark/benchmark.h>

#include <string>

#include "game/autopilot.h"
#include "game/game.h"
#include "game/search_player.h"
#include "headless/silent_table.h"

namespace ratoba {
namespace {

// Arg 0: the joker; Arg 1: every house rule (the standard game when 0), to set side by side.
void BM_PlayHands(benchmark::State& state) {
  SilentTable table;
  table.watched = false;
  MersenneSource random(2026);
  SearchPlayer computer(table);
  NoDealRecord records;
  Settings settings;
  settings.UseJoker = state.range(0) ? -1 : 0;
  settings.DecayOn = -1;
  if (state.range(1) != 0) settings.Rules = LocalRules::All();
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
  state.SetLabel(std::string(state.range(0) ? "joker" : "no joker") +
                 (state.range(1) ? ", all house rules" : ", standard rules"));
}
BENCHMARK(BM_PlayHands)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ratoba

BENCHMARK_MAIN();
