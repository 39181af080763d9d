// A table without a window, for games run headless: the simulator, the bench and the tests.
// Pauses return at once and nothing is shown; it keeps what it was asked for whoever looks, and
// calls the listeners that are set. Recording stays cheap and bounded in a long run: only the
// rare calls (errors, messages, score windows, analysis showings, notices) are kept in lists.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/table.h"

namespace ratoba {

class SilentTable final : public Table {
 public:
  struct Message {
    std::string text, caption;
    MessageIcon icon;
  };
  struct Candidate {
    int score, hands, reserved;
    ScoreBoard board;
  };
  struct ShownPlan {
    int seat, leafLevel;
  };

  void Repaint() override {
    ++repaints;
    if (onRepaint) onRepaint();
  }
  void Pause(int ms) override {
    if (onPause) onPause(ms);
  }
  bool ShowsMotion() const override { return watched; }
  void Beep() override { ++beeps; }
  void ReportInternalError(int number) override {
    errors.push_back(number);
    if (onError) onError(number);
  }
  void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) override {
    messages.push_back({text, caption, icon});
  }
  std::optional<WriteResult> OpenScoreWindow(int score, int hands, int reserved, ScoreBoard board) override {
    scoreWindows.push_back({score, hands, reserved, board});
    return scoreSave;
  }
  void ShowNotice(const std::string& line) override { notices.push_back(line); }
  bool QuitHelp() override { return helpQuitSucceeds; }
  void EndProgram() override { ended = true; }
  bool ShowPlan(int seat, int leafLevel, const Plan&, const HandRow&) override {
    shownPlans.push_back({seat, leafLevel});
    return static_cast<int>(shownPlans.size()) != skipAtPlan;
  }

  // What happens at a call, when set.
  std::function<void()> onRepaint;
  std::function<void(int ms)> onPause;
  std::function<void(int number)> onError;
  // What the table answers.
  bool helpQuitSucceeds = true;
  // False when nobody watches the game (the simulator, the bench): sliding cards then go straight
  // to the end of their paths, without the frames and pauses in between.
  bool watched = true;
  int skipAtPlan = -1;  // the showing of the analysis at which its Skip button is pressed
  std::optional<WriteResult> scoreSave;  // how a score window's save went; none: it saved nothing

  int repaints = 0;
  int beeps = 0;
  bool ended = false;
  std::vector<int> errors;  // the internal errors in the order reported
  std::vector<Message> messages;
  std::vector<Candidate> scoreWindows;
  std::vector<std::string> notices;  // every line ShowNotice was given, in order
  std::vector<ShownPlan> shownPlans;
};

}  // namespace ratoba
