// Speaks the table through the desktop's accessibility bus: the narrator's phrases as the game
// makes them, the table's changes after every repaint, and the whole situation on F1. While no
// assistive technology is active it only asks whether one is.
#pragma once

#include <QAccessible>
#include <functional>

#include "game/narrator.h"
#include "ui/table_window.h"

namespace ratoba {

class TableAccessible;

class TableVoice {
 public:
  // active tells whether an assistive technology listens (tests stand in for one).
  TableVoice(Narrator& narrator, TableWindow& window, std::function<bool()> active = QAccessible::isActive);
  ~TableVoice();
  TableVoice(const TableVoice&) = delete;
  TableVoice& operator=(const TableVoice&) = delete;
  // The play on the table, whose turn it is, every seat and the human's row, said at once.
  void SpeakSituation();
  // Told each phrase at the moment a screen reader is given it.
  std::function<void(const QString&)> onAnnounced;

 private:
  TableAccessible* Table() const;
  void Speak(const std::string& phrase);

  Narrator& narrator_;
  TableWindow& window_;
  std::function<bool()> active_;
};

}  // namespace ratoba
