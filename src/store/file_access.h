// Whole-file reads with a size limit, and atomic replacement of a file.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

// True when path names a regular file too large for ReadWholeFile to read; it is not read.
bool IsTooLargeToRead(const std::string& path, std::size_t maxBytes = MaxProfileBytes);

// Writes contents to a temporary file in the target's folder (target name + ".tmp-" + six letters or
// digits), flushes it to disk and renames it over the target, so the target is always either the old or
// the new file. Temporaries of the same target left by an earlier, interrupted write are removed first. A
// link is followed and its target replaced. An existing file keeps its permission bits. Returns false,
// leaving the target as it was, on any failure.
bool ReplaceFileAtomically(const std::string& path, const std::string& contents);

// The name of the file a temporary of that name was written for, or nullopt when name is not one.
std::optional<std::string_view> TemporaryTargetOf(std::string_view name);

// Deletes from folder the temporaries of the targets isTarget accepts (by name, without the folder).
// Only regular files of this user whose names match the pattern exactly are touched. Returns how many
// were deleted.
int RemoveStaleTemporaries(const std::string& folder, const std::function<bool(std::string_view)>& isTarget);

// Called with the temporary file's path after it is written and synced, just before the rename.
// For tests that stop a writer at its most delicate moment; nullptr (the default) for none.
using ReplaceHook = void (*)(const std::string& temporaryPath);
void SetReplaceHookForTesting(ReplaceHook hook);

}  // namespace ratoba
