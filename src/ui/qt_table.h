// The Table the engine talks to in the real program: pauses that keep the window painted, the
// beep, message boxes, and the modal windows, which the table window plugs in.
#pragma once

#include <functional>

#include "game/table.h"
#include "ui/pace_clock.h"

namespace ratoba {

class QtTable final : public Table {
 public:
  explicit QtTable(PaceClock& clock = SteadyPaceClock()) : clock_(clock) {}
  // The clock the pauses wait on; the table window's pace timer runs on it too.
  PaceClock& Clock() const { return clock_; }
  void Repaint() override;
  // Repaints, then waits in a local event loop: the window keeps painting, its timers and menus work,
  // and the table window holds the rest of its input until the handler has ended. A pause does not
  // end while a menu is open.
  void Pause(int ms) override;
  // Repaints, then waits one frame of the screen in the same way.
  void ShowFrame() override;
  void Beep() override;
  void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) override;
  void ReportInternalError(int number) override;
  std::optional<WriteResult> OpenScoreWindow(int candidateScore, int candidateHands, int candidateReserved,
                                             ScoreBoard board) override;
  void ShowNotice(const std::string& line) override;
  bool QuitHelp() override;
  void EndProgram() override;
  bool ShowPlan(int seat, int leafLevel, const Plan& plan, const HandRow& hand) override;
  bool Ended() const { return ended_; }
  // True while a pause is under way.
  bool Pausing() const { return pauses_ > 0; }
  // The menu that held a pause has closed: the pause ends if its time is over.
  void Resume() {
    if (resume_) resume_();
  }
  // Pauses last ms × pauseScale; tests set 0 to run the table at full speed.
  double pauseScale = 1.0;

  // Plugged in by the table window.
  std::function<void()> repaint;
  std::function<std::optional<WriteResult>(int, int, int, ScoreBoard)> openScoreWindow;
  std::function<void(const std::string&)> showNotice;
  std::function<bool()> quitHelp;
  std::function<bool(int, int, const Plan&, const HandRow&)> showPlan;
  std::function<void()> endProgram;
  // True while a menu of the window is open.
  std::function<bool()> menuOpen;

 private:
  void Wait(int ms);

  PaceClock& clock_;
  bool ended_ = false;
  int pauses_ = 0;
  std::function<void()> resume_;  // ends the pause under way if its time is over
};

}  // namespace ratoba
