// The table a hosted game runs on: nobody watches it, so it shows nothing and never waits.
#pragma once

#include <functional>

#include "game/table.h"

namespace ratoba::session {

class QuietTable final : public Table {
 public:
  void Repaint() override {}
  void Pause(int) override {}
  bool ShowsMotion() const override { return false; }
  void Beep() override {}
  void ReportInternalError(int number) override {
    if (onError) onError(number);
  }
  void ShowMessage(const std::string&, const std::string&, MessageIcon) override {}
  std::optional<WriteResult> OpenScoreWindow(int, int, int, ScoreBoard) override { return std::nullopt; }
  bool QuitHelp() override { return true; }
  void EndProgram() override {}
  bool ShowPlan(int, int, const Plan&, const HandRow&) override { return true; }

  std::function<void(int number)> onError;
};

}  // namespace ratoba::session
