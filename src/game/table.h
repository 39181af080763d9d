// What the engine asks of the window it runs in; the Qt window and the silent table implement it.
#pragma once

#include <optional>
#include <string>

#include "ai/search.h"
#include "core/errors.h"
#include "store/score_table.h"

namespace ratoba {

enum class MessageIcon { None, Exclamation };

// Also shows the analysis window: ShowPlan opens it modally for one complete plan of a search.
class Table : public ErrorReporter, public ProofHook {
 public:
  // The table model has changed; show it now.
  virtual void Repaint() = 0;
  // Repaint, then block for ms milliseconds without running any other handler.
  virtual void Pause(int ms) = 0;
  // Repaint, then hold the table until the screen has shown it: one frame of the screen for each
  // step of a motion that runs as fast as the screen shows it. A table without a screen repaints.
  virtual void ShowFrame() { Repaint(); }
  // False for a table that nobody watches: a sliding card then goes straight to the end of its
  // path, with the same end state and without the frames and pauses in between.
  virtual bool ShowsMotion() const { return true; }
  virtual void Beep() = 0;
  // A modal message box with one OK button.
  virtual void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) = 0;
  // Opens the score window on the table of the board modally and returns when it has been closed: how
  // the window's last save of the table went, or nullopt when it saved nothing.
  virtual std::optional<WriteResult> OpenScoreWindow(int candidateScore, int candidateHands,
                                                     int candidateReserved, ScoreBoard board) = 0;
  // One line in the window that stays until the next: what could not be saved and why; empty takes it
  // away. A table without a place for it shows nothing.
  virtual void ShowNotice(const std::string& /*line*/) {}
  // Tells the help viewer to close; false when that failed.
  virtual bool QuitHelp() = 0;
  // Leave the program at once: no further handler runs and nothing is saved.
  virtual void EndProgram() = 0;
};

}  // namespace ratoba
