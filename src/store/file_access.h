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

// Why a write left its file as it was.
enum class WriteError {
  None,
  FolderNotWritable,  // no permission, or a read-only file system
  DiskFull,           // no space left on the device, or past a quota or a size limit
  NoFolder,           // the folder is missing, or something else stands in its place
  TooLarge,           // the new file would be larger than the program reads back (MaxProfileBytes)
  Unreadable,         // the file there cannot be read, so it is not rewritten
  BadEntry,           // a name or a value would break the file's layout
  Failed,             // any other failure (an input/output error, say)
};

// How a write went: true when the file was written.
struct WriteResult {
  WriteError error = WriteError::None;
  explicit operator bool() const { return error == WriteError::None; }
  bool operator==(const WriteResult&) const = default;
};

// The WriteError for an errno value of a failed open, write, sync or rename.
WriteError WriteErrorOf(int errorNumber);

// The error in a few English words, for the tools' messages: "the disk is full".
std::string_view DescribeWriteError(WriteError error);

// True when path names an existing regular file (a symbolic link to one counts).
bool IsRegularFile(const std::string& path);

// True when path names a regular file too large for ReadWholeFile to read; it is not read.
bool IsTooLargeToRead(const std::string& path, std::size_t maxBytes = MaxProfileBytes);

// Writes contents to a temporary file in the target's folder (target name + ".tmp-" + six letters or
// digits), flushes it to disk and renames it over the target, so the target is always either the old or
// the new file. Temporaries of the same target left by an earlier, interrupted write are removed first. A
// link is followed and its target replaced. An existing file keeps its permission bits. On any failure
// the target is left as it was and the result says why.
WriteResult ReplaceFileAtomically(const std::string& path, const std::string& contents);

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
