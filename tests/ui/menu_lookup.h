// Finding the window's menus and entries by their titles, as a player reads them.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>

namespace ratoba::test {

// The menu bar's menu of that title, brought up to date as if the player opened it.
inline QMenu* OpenMenuTitled(QMainWindow& window, const char* title) {
  for (QAction* action : window.menuBar()->actions())
    if (action->menu() && action->text() == QString::fromUtf8(title)) {
      emit action->menu()->aboutToShow();
      return action->menu();
    }
  return nullptr;
}

inline QAction* ActionTitled(QMenu* menu, const char* title) {
  for (QAction* action : menu->actions())
    if (action->text() == QString::fromUtf8(title)) return action;
  return nullptr;
}

}  // namespace ratoba::test
