// A game in its table window, with its settings file in a fresh folder, and the ways a player reaches
// the window: the menus, keys on the table, and the real pacing timer.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "core/random.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/search_player.h"
#include "menu_lookup.h"
#include "qt_app_fixture.h"
#include "store/temp_folder.h"
#include "ui/pictures.h"
#include "ui/qt_table.h"
#include "ui/table_window.h"

namespace ratoba::testing {

class WindowWithSettingsFile : public QtAppTest {
 protected:
  WindowWithSettingsFile() { table.pauseScale = 0; }

  // Makes the game and its window on these settings and runs the start-up.
  void Open(const Settings& settings = {}) {
    game = std::make_unique<Game>(GameServices{table, random, computer, records, nullptr, &store}, settings);
    window = std::make_unique<TableWindow>(*game, table, pictures, 96);
    window->show();
    game->Load();
    window->Sync();
  }

  QMenu* OpenMenu(const char* title) { return test::OpenMenuTitled(*window, title); }
  static QAction* ActionTitled(QMenu* menu, const char* title) { return test::ActionTitled(menu, title); }

  void Key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
    QApplication::sendEvent(window->Canvas(), &press);
  }

  // Lets the real timer play the computer seats until the condition holds (20 s at most).
  template <class Condition>
  bool RunUntil(Condition done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
  }

  TempFolder folder;
  std::string ini = folder.File("ratoba.INI");
  FileSettingsStore store{ini};
  QtTable table;
  MersenneSource random{2024};
  SearchPlayer computer{table, &table};
  NoDealRecord records;
  PictureSet pictures{1.0, 11};
  std::unique_ptr<Game> game;
  std::unique_ptr<TableWindow> window;
};

}  // namespace ratoba::testing
