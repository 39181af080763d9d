// What the screen reader's voice costs the table window: a whole hand played at full speed (every
// turn with its repaints) and one repaint, each with the voice listening and with nobody listening.
// The offscreen platform is used unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "game/game.h"
#include "game/narrator.h"
#include "game/search_player.h"
#include "ui/pictures.h"
#include "ui/qt_table.h"
#include "ui/table_accessible.h"
#include "ui/table_voice.h"
#include "ui/table_window.h"

namespace ratoba {
namespace {

// The table window with its voice; listening says whether an assistive technology is active.
struct VoicedTable {
  explicit VoicedTable(bool listening) : voice(narrator, window, [listening] { return listening; }) {
    table.pauseScale = 0;
    window.show();
    game.Load();
    window.Sync();
  }
  // Starts a game and plays its first hand, the human passing on every turn.
  void PlayHand() {
    game.MenuStart();
    game.KeyDown(VkReturn);  // the forced exchange
    for (int i = 0; i < 1000 && game.phase() == Phase::Play; ++i) {
      if (game.currentSeat() == 0 && game.model().isButtonActive(CmdPass))
        game.PressButton(CmdPass);
      else
        game.Tick();
    }
  }

  QtTable table;
  MersenneSource random{7};
  SearchPlayer computer{table, &table};
  NoDealRecord records;
  Narrator narrator;
  Game game{{table, random, computer, records, &narrator, nullptr}, Settings{}};
  PictureSet pictures{1.0, 11};
  bool installed = (InstallTableAccessibility(), true);
  TableWindow window{game, table, pictures, 96};
  TableVoice voice;
};

void BM_Hand(benchmark::State& state) {
  VoicedTable table(state.range(0) != 0);
  for (auto _ : state) table.PlayHand();
  state.SetLabel(state.range(0) ? "listening" : "nobody listening");
}
BENCHMARK(BM_Hand)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Repaint(benchmark::State& state) {
  VoicedTable table(state.range(0) != 0);
  table.game.MenuStart();
  table.game.KeyDown(VkReturn);
  for (auto _ : state) table.window.Sync();
  state.SetLabel(state.range(0) ? "listening" : "nobody listening");
}
BENCHMARK(BM_Repaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The voice's own share of a repaint while listening: following the table once.
void BM_Follow(benchmark::State& state) {
  VoicedTable table(true);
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
