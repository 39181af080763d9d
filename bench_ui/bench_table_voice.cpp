// What the screen reader's voice costs the table window: a whole hand played at full speed (every
// turn with its repaints) and one repaint, each with the voice listening and with nobody listening.
// The offscreen platform is used unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "ui/voiced_table.h"

namespace ratoba {
namespace {

// Starts a game and plays its first hand, the human passing on every turn.
void PlayHand(Game& game) {
  game.MenuStart();
  game.KeyDown(VkReturn);  // the forced exchange
  for (int i = 0; i < 1000 && game.phase() == Phase::Play; ++i) {
    if (game.currentSeat() == 0 && game.model().isButtonActive(CmdPass))
      game.PressButton(CmdPass);
    else
      game.Tick();
  }
}

void BM_Hand(benchmark::State& state) {
  testing::VoicedTable table([listening = state.range(0) != 0] { return listening; }, 7);
  for (auto _ : state) PlayHand(table.game);
  state.SetLabel(state.range(0) ? "listening" : "nobody listening");
}
BENCHMARK(BM_Hand)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Repaint(benchmark::State& state) {
  testing::VoicedTable table([listening = state.range(0) != 0] { return listening; }, 7);
  table.game.MenuStart();
  table.game.KeyDown(VkReturn);
  for (auto _ : state) table.window.Sync();
  state.SetLabel(state.range(0) ? "listening" : "nobody listening");
}
BENCHMARK(BM_Repaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The voice's own share of a repaint while listening: following the table once.
void BM_Follow(benchmark::State& state) {
  testing::VoicedTable table([] { return true; }, 7);
  table.game.MenuStart();
  table.game.KeyDown(VkReturn);
  auto* accessible = dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(table.window.Canvas()));
  for (auto _ : state) accessible->Follow();
}
BENCHMARK(BM_Follow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ratoba

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
