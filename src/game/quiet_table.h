// A table for running whole games as fast as they go: no pauses, no windows; it only counts the
// internal errors it is shown and hands each to an optional listener.
#pragma once

#include <functional>
#include <map>

#include "game/table.h"

namespace ratoba {

class QuietTable final : public Table {
 public:
  void Repaint() override {}
  void Pause(int) override {}
  void Beep() override {}
  void ShowMessage(const std::string&, const std::string&, MessageIcon) override {}
  void OpenScoreWindow(int, int, int) override {}
  bool QuitHelp() override { return true; }
  void EndProgram() override {}
  bool ShowPlan(int, int, const Plan&, const HandRow&) override { return false; }
  void ReportInternalError(int number) override {
    ++errors[number];
    if (onError) onError(number);
  }

  std::map<int, int> errors;  // how often each number was reported
  std::function<void(int)> onError;
};

}  // namespace ratoba
