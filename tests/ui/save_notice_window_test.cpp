// A settings file that cannot be written, in the real window: a line under the table tells it, the
// screen reader is given the same line, and the line goes once a write succeeds again.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <filesystem>

#include "game/game.h"
#include "game/game_files.h"
#include "game/narrator.h"
#include "game/search_player.h"
#include "menu_lookup.h"
#include "qt_app_fixture.h"
#include "store/settings.h"
#include "store/temp_folder.h"
#include "ui/pictures.h"
#include "ui/qt_table.h"
#include "ui/table_accessible.h"
#include "ui/table_voice.h"
#include "ui/table_window.h"

namespace ratoba {
namespace {

class SaveNoticeWindow : public QtAppTest {
 protected:
  SaveNoticeWindow() {
    table.pauseScale = 0;
    voice.onAnnounced = [this](const QString& phrase) { announced.push_back(phrase.toStdString()); };
    window.show();
    game.Load();
    window.Sync();
  }
  void SwitchJoker() {
    QMenu* setup = test::OpenMenuTitled(window, "設定(&O)");
    ASSERT_NE(setup, nullptr);
    test::ActionTitled(setup, "ジョーカを使う(&J)")->trigger();
  }
  // The program's folder is a regular file, so nothing can be written in it.
  void SpoilTheFolder() {
    std::filesystem::remove_all(folder.Path());
    testing::WriteBytes(folder.Path(), "not a folder");
  }

  testing::TempFolder folder;
  FileSettingsStore store{folder.File("ratoba.INI")};
  QtTable table;
  MersenneSource random{2024};
  SearchPlayer computer{table, &table};
  NoDealRecord records;
  Narrator narrator;
  Game game{{table, random, computer, records, &narrator, &store}, Settings{}};
  PictureSet pictures{1.0, 11};
  bool installed = (InstallTableAccessibility(), true);
  TableWindow window{game, table, pictures, 96};
  TableVoice voice{narrator, window, [] { return true; }};
  std::vector<std::string> announced;
};

TEST_F(SaveNoticeWindow, AFailedWriteIsALineUnderTheTableAndIsSaidUntilAWriteSucceeds) {
  const QSize size = window.size();
  SwitchJoker();  // written: nothing to tell, and the window keeps its size
  EXPECT_EQ(window.NoticeLine(), nullptr);
  EXPECT_EQ(window.size(), size);

  SpoilTheFolder();
  SwitchJoker();
  SwitchJoker();  // fails again: told once
  const std::string line = "設定を保存できませんでした：フォルダが見つかりません";
  ASSERT_NE(window.NoticeLine(), nullptr);
  EXPECT_EQ(window.NoticeLine()->text().toStdString(), line);
  EXPECT_TRUE(window.statusBar()->isVisible());
  EXPECT_EQ(std::count(announced.begin(), announced.end(), line), 1);
  EXPECT_EQ(game.phase(), Phase::Idle);

  std::filesystem::remove(folder.Path());
  std::filesystem::create_directory(folder.Path());
  SwitchJoker();
  EXPECT_FALSE(window.statusBar()->isVisible());
  EXPECT_EQ(ReadSettings(folder.File("ratoba.INI")).UseJoker, game.settings().UseJoker);
}

}  // namespace
}  // namespace ratoba
