// Whole-file reads with a size limit, and atomic replacement of a file.
#pragma once

#include <cstddef>
#include <string>

namespace ratoba {

// Files above this size are not read (and so never rewritten): profile files are a few kilobytes.
inline constexpr std::size_t MaxProfileBytes = 16u << 20;

enum class ReadStatus { Ok, Missing, NotRegular, TooLarge, Failed };

struct FileBytes {
  ReadStatus Status = ReadStatus::Missing;
  std::string Bytes;
};

FileBytes ReadWholeFile(const std::string& path, std::size_t maxBytes = MaxProfileBytes);

// True when path names an existing regular file (a symbolic link to one counts).
bool IsRegularFile(const std::string& path);

// Writes contents to a temporary file in the target's folder, flushes it to disk and renames it over the
// target, so the target is always either the old or the new file. A link is followed and its target
// replaced. An existing file keeps its permission bits. Returns false, leaving the target as it was, on
// any failure.
bool ReplaceFileAtomically(const std::string& path, const std::string& contents);

// Called with the temporary file's path after it is written and synced, just before the rename.
// For tests that stop a writer at its most delicate moment; nullptr (the default) for none.
using ReplaceHook = void (*)(const std::string& temporaryPath);
void SetReplaceHookForTesting(ReplaceHook hook);

}  // namespace ratoba
