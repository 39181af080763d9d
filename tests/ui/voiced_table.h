// The table window wired as the program wires it, with the screen reader's voice; pauses take no
// time. listening stands in for an assistive technology being active.
#pragma once

#include <functional>
#include <utility>

#include "game/game.h"
#include "game/narrator.h"
#include "game/search_player.h"
#include "ui/pictures.h"
#include "ui/qt_table.h"
#include "ui/table_accessible.h"
#include "ui/table_voice.h"
#include "ui/table_window.h"

namespace ratoba::testing {

struct VoicedTable {
  explicit VoicedTable(std::function<bool()> listening, std::uint32_t seed = 2024)
      : random(seed), voice(narrator, window, std::move(listening)) {
    table.pauseScale = 0;
    narrator.seatCount = [this] { return game.seats(); };
    window.show();
    window.activateWindow();
    game.Load();
    window.Sync();
  }

  QtTable table;
  MersenneSource random;
  SearchPlayer computer{table, &table};
  NoDealRecord records;
  Narrator narrator;
  Game game{{table, random, computer, records, &narrator, nullptr}, Settings{}};
  PictureSet pictures{1.0, 11};
  bool installed = (InstallTableAccessibility(), true);
  TableWindow window{game, table, pictures, 96};
  TableVoice voice;
};

}  // namespace ratoba::testing
