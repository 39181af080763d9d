/*
 * Keeps one failure line for each kind of file: Note sets or clears it, and Line picks the one to
 * show.
 */
#include "game/save_notices.h"

#include "core/texts.h"

namespace ratoba {

// Enum values index these tables, so a table of the wrong length stops the build.
static_assert(std::size(texts::SavedFileNames) == SavedFileKinds);
static_assert(std::size(texts::NotSavedReasons) == static_cast<std::size_t>(WriteError::Failed) + 1);

std::string NotSavedLine(SavedFile file, WriteError error) {
  return texts::NotSaved(texts::SavedFileNames[static_cast<std::size_t>(file)],
                         texts::NotSavedReasons[static_cast<std::size_t>(error)]);
}

bool SaveNotices::Note(SavedFile file, WriteResult result) {
  const auto kind = static_cast<std::size_t>(file);
  ++notes_;
  if (result) {
    failing_[kind].clear();
    return false;
  }
  // A kind already failing keeps its first line and start, even when the reason has changed since.
  if (!failing_[kind].empty()) return false;
  failing_[kind] = NotSavedLine(file, result.error);
  since_[kind] = notes_;
  return true;
}

const std::string& SaveNotices::Line() const {
  static const std::string none;
  const std::string* latest = &none;
  int latestSince = 0;
  for (std::size_t kind = 0; kind < failing_.size(); ++kind) {
    // A success clears the text but leaves since_, hence the empty test. If Settings fails since
    // note 3 and Scores since 5, Scores is shown.
    if (failing_[kind].empty() || since_[kind] < latestSince) continue;
    latest = &failing_[kind];
    latestSince = since_[kind];
  }
  return *latest;
}

}  // namespace ratoba
