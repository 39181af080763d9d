// Whole hands through the engine on a table that pauses for no time: how many hands a second.
#include <benchmark/benchmark.h>

#include "ai/search_player.h"
#include "core/autopilot.h"
#include "core/game.h"

namespace ratoba {
namespace {

class NullTable final : public Table {
 public:
  void Repaint() override {}
  void Pause(int) override {}
  void Beep() override {}
  void ShowMessage(const std::string&, const std::string&, MessageIcon) override {}
  void OpenScoreWindow(int, int, int) override {}
  bool QuitHelp() override { return true; }
  void EndProgram() override {}
  bool ShowPlan(int, int, const Plan&, const HandRow&) override { return false; }
  void ReportInternalError(int) override { ++errors; }
  int errors = 0;
};

void BM_PlayHands(benchmark::State& state) {
  NullTable table;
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
  state.counters["errors"] = table.errors;
  state.SetLabel(state.range(0) ? "joker" : "no joker");
}
BENCHMARK(BM_PlayHands)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ratoba

BENCHMARK_MAIN();
