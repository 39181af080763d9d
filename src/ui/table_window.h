// The table window: the table canvas with its seven buttons, the menus, the key handling and the
// pacing timer, all following the game's model after every event.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <functional>
#include <string_view>

#include "game/game.h"
#include "ui/input_hold.h"
#include "ui/pace_timer.h"
#include "ui/pictures.h"
#include "ui/qt_table.h"
#include "ui/table_canvas.h"
#include "ui/widget_text.h"

namespace ratoba {

// The virtual-key code the game reacts to for a Qt key, or 0.
int VirtualKeyOf(int qtKey);

class TableWindow : public QMainWindow {
  Q_OBJECT

 public:
  TableWindow(Game& game, QtTable& table, const PictureSet& pictures, int dpi, QWidget* parent = nullptr);
  // Brings buttons, menus, the timer and the painting up to date with the game.
  void Sync();

  // Runs startUp once, when the window has been exposed and its first frame painted, so that what the
  // start-up paints (the title screen's fan) is seen step by step.
  void StartOnceShown(std::function<void()> startUp);

  // What the menus of the help and the version window do; plugged in by the program.
  std::function<void()> showHelpContents;
  std::function<void()> showVersion;
  // Called at the end of every Sync (a screen reader follows the table from there).
  std::function<void()> onSynced;

  TableCanvas* Canvas() const { return canvas_; }
  // The line under the table that tells what could not be saved; null until there was one to tell.
  const QLabel* NoticeLine() const { return noticeLine_; }
  QPushButton* ButtonOf(Button button) const { return buttons_[button]; }
  const PaceTimer& Pacing() const { return pace_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildButtons(const QFont& font);
  void BuildMenus();
  void BuildGameMenu();
  void BuildSetupMenu();
  void BuildHelpMenu();
  void BuildDebugMenu();
  // The rules dialog, from the settings menu: OK hands the checked rules to the game.
  void ChooseLocalRules();
  QAction* AddAction(QMenu* menu, std::string_view text, const std::function<void()>& run,
                     const QKeySequence& shortcut = {});
  // Shows the line in a status bar under the table, made at the first line; empty hides the bar.
  void ShowNotice(const std::string& line);
  void SyncButtons();
  void SyncTimer();
  void SyncGameMenu();
  void SyncSetupMenu();
  void SyncDebugMenu();
  // While a menu of the bar is open the computers wait; Esc that closes it gives the keys back to
  // the table.
  void WatchMenu(QMenu* menu);
  void MenuClosed();
  // Runs an engine call and brings the window up to date afterwards. A call made while another runs
  // (a menu entry chosen or an accessibility action during a pause, say), or while input held before
  // it waits, runs behind that input once the handler has ended, so handlers never nest and nothing
  // overtakes: the call is copied, and must not refer to its caller's locals.
  void Run(const std::function<void()>& call);
  static bool MenuIsOpen();

  Game& game_;
  QtTable& table_;
  TableCanvas* canvas_;
  std::array<QPushButton*, ButtonCount> buttons_{};
  PaceTimer pace_;
  InputHold held_;
  bool running_ = false;
  std::function<void()> startUp_;
  int timerArmCount_ = -1;
  int timerInterval_ = -1;
  QAction* stop_ = nullptr;
  QAction* hint_ = nullptr;
  std::array<QAction*, 3> skills_{};
  QAction* skillBar_ = nullptr;
  QAction* joker_ = nullptr;
  QAction* decay_ = nullptr;
  QMenu* strengthMenu_ = nullptr;
  std::array<QAction*, 4> seats_{};  // 3人 … 6人
  QAction* localRules_ = nullptr;
  QIcon icon_;
  QFont noticeFont_;
  QLabel* noticeLine_ = nullptr;
  std::array<QAction*, StrengthLevels> strengths_{};
  QMenu* debugMenu_ = nullptr;
  QAction* debugOn_ = nullptr;
  QAction* debugOff_ = nullptr;
  QAction* sort_ = nullptr;
  QAction* proof_ = nullptr;
};

}  // namespace ratoba
