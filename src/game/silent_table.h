// A table without a window: it records what it was asked and returns from pauses at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/table.h"

namespace ratoba {

class SilentTable : public Table {
 public:
  struct Message {
    std::string text, caption;
    MessageIcon icon;
  };

  void Repaint() override {
    ++repaints;
    if (onRepaint) onRepaint();
  }
  void Pause(int ms) override {
    pauses.push_back(ms);
    if (onPause) onPause();
  }
  void Beep() override { ++beeps; }
  void ReportInternalError(int number) override { errors.push_back(number); }
  void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) override {
    messages.push_back({text, caption, icon});
  }
  void OpenScoreWindow(int score, int hands, int reserved) override {
    scoreWindows.push_back({score, hands, reserved});
  }
  bool QuitHelp() override { return helpQuitSucceeds; }
  void EndProgram() override { ended = true; }
  bool ShowPlan(int seat, int leafLevel, const Plan&, const HandRow&) override {
    shownPlans.push_back({seat, leafLevel});
    return static_cast<int>(shownPlans.size()) != skipAtPlan;
  }

  struct ShownPlan {
    int seat, leafLevel;
  };
  std::vector<ShownPlan> shownPlans;
  int skipAtPlan = -1;  // the showing at which the Skip button is pressed

  struct Candidate {
    int score, hands, reserved;
  };
  std::vector<Candidate> scoreWindows;
  bool helpQuitSucceeds = true;
  std::function<void()> onRepaint;  // lets a test look at the table at every repaint
  std::function<void()> onPause;    // lets a test deliver events while a handler pauses

  int repaints = 0;
  int beeps = 0;
  bool ended = false;
  std::vector<int> pauses;
  std::vector<int> errors;
  std::vector<Message> messages;
};

}  // namespace ratoba
