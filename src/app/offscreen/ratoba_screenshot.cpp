// ratoba-screenshot [--rules] [--players N] FILE.png: the table window, offscreen, on a fixed seeded deal
// at the human's second turn (the computer players' answers on the table), saved as a picture. The
// catalogue screenshot is made this way; with --rules the game plays with the joker and every house rule,
// on a deal whose table then shows the rules' marks; with --players N at a table of N seats (3 to 6).
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/random.h"
#include "game/game.h"
#include "game/search_player.h"
#include "ui/fonts.h"
#include "ui/pictures.h"
#include "ui/qt_table.h"
#include "ui/table_window.h"
#include "ui/widget_text.h"

namespace {

constexpr std::uint32_t ShotSeed = 7;
constexpr std::uint32_t RulesShotSeed = 48;  // a lock, the jack back and the reversed direction at once

ratoba::Settings RulesSettings() {
  ratoba::Settings settings;
  settings.UseJoker = ratoba::FlagOn;
  settings.Rules = ratoba::LocalRules::All();
  return settings;
}

struct ShotOptions {
  bool rules = false;
  int seats = ratoba::DefaultSeats;
  const char* file = nullptr;
};

// The options, or nullptr in file when they are not understood.
ShotOptions ParseOptions(int argc, char** argv) {
  ShotOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--rules") {
      options.rules = true;
    } else if (arg == "--players" && i + 1 < argc) {
      char* end = nullptr;
      const long seats = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || !ratoba::IsSeatCount(static_cast<int>(seats))) return {};
      options.seats = static_cast<int>(seats);
    } else if (i == argc - 1 && !arg.starts_with("--")) {
      options.file = argv[i];
    } else {
      return {};
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const ShotOptions options = ParseOptions(argc, argv);
  if (options.file == nullptr) {
    std::fputs("usage: ratoba-screenshot [--rules] [--players 3..6] FILE.png\n", stderr);
    return 2;
  }
  const bool rules = options.rules;
  const char* file = options.file;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ratoba::RegisterFontSubstitutes();
  ratoba::QtTable table;
  table.pauseScale = 0;
  ratoba::MersenneSource random(rules ? RulesShotSeed : ShotSeed);
  ratoba::SearchPlayer computer(table, &table);
  ratoba::NoDealRecord records;
  ratoba::Game game({table, random, computer, records, nullptr, nullptr},
                    rules ? RulesSettings() : ratoba::Settings{});
  const ratoba::PictureSet pictures(1.0, ratoba::LabelFontSize(96), 96);
  game.SetSeats(options.seats);
  ratoba::TableWindow window(game, table, pictures, 96);
  window.show();
  game.Load();
  game.PressButton(ratoba::CmdStart);
  if (game.phase() == ratoba::Phase::Exchange) game.PressButton(ratoba::CmdSwap);
  // The human leads its first card (the weakest), and the computer players answer.
  game.KeyDown(ratoba::VkRight);
  game.KeyDown(ratoba::VkSpace);
  game.KeyDown(ratoba::VkReturn);
  for (int tick = 0; tick < 100 && game.phase() == ratoba::Phase::Play && game.currentSeat() != 0; ++tick)
    game.Tick();
  window.Sync();
  QApplication::processEvents();
  if (!window.grab().save(QString::fromLocal8Bit(file), "PNG")) {
    std::fprintf(stderr, "ratoba-screenshot: cannot write %s\n", file);
    return 1;
  }
  return 0;
}
