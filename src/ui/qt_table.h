// The Table the engine talks to in the real program: pauses that keep the window painted, the
// beep, message boxes, and the modal windows, which the table window plugs in.
#pragma once

#include <functional>

#include "game/table.h"

namespace ratoba {

class QtTable final : public Table {
 public:
  void Repaint() override;
  // Repaints, then waits in a local event loop that lets paint and timer events through and
  // holds user input until the pause is over.
  void Pause(int ms) override;
  void Beep() override;
  void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) override;
  void ReportInternalError(int number) override;
  void OpenScoreWindow(int candidateScore, int candidateHands, int candidateReserved,
                       ScoreBoard board) override;
  bool QuitHelp() override;
  void EndProgram() override;
  bool ShowPlan(int seat, int leafLevel, const Plan& plan, const HandRow& hand) override;
  bool Ended() const { return ended_; }
  // Pauses last ms × pauseScale; tests set 0 to run the table at full speed.
  double pauseScale = 1.0;

  // Plugged in by the table window.
  std::function<void()> repaint;
  std::function<void(int, int, int, ScoreBoard)> openScoreWindow;
  std::function<bool()> quitHelp;
  std::function<bool(int, int, const Plan&, const HandRow&)> showPlan;
  std::function<void()> endProgram;

 private:
  bool ended_ = false;
};

}  // namespace ratoba
