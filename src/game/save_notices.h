// What the player is told when the program's files cannot be written: one line for the window, given
// once when a kind of file begins to fail, and taken away when its writes succeed again.
#pragma once

#include <array>
#include <string>

#include "store/file_access.h"

namespace ratoba {

// The kinds of file the game writes, each told of on its own.
enum class SavedFile { Settings, Scores, DealRecord };
inline constexpr int SavedFileKinds = 3;

// The line for a write of the file that failed: what could not be saved and why.
std::string NotSavedLine(SavedFile file, WriteError error);

class SaveNotices {
 public:
  // Notes how a write of the file went. True when that kind has just begun to fail: its writes went
  // well until now (or there were none), so the player has not yet been told.
  bool Note(SavedFile file, WriteResult result);
  // The line of the kind that began to fail last and fails still; empty when none fails.
  const std::string& Line() const;

 private:
  std::array<std::string, SavedFileKinds> failing_;  // a kind's line while it fails, else empty
  std::array<int, SavedFileKinds> since_{};          // when it began to fail, in notes
  int notes_ = 0;
};

}  // namespace ratoba
