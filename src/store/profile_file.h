// The three profile-file operations the program needs: read an integer, read a string, write a string.
//
// Files are read whole (up to MaxProfileBytes). A missing or unreadable file, a folder in the file's place
// or a file that is too large reads as empty, so every read gives the caller's default. Text is written as
// UTF-8; a value that is not valid UTF-8 is read as Shift-JIS.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "store/file_access.h"
#include "store/profile_text.h"

namespace ratoba {

// One file read once for many keys, with the same rules as the path-based reads below.
class ProfileReader {
 public:
  explicit ProfileReader(const std::string& path);
  int Int(std::string_view section, std::string_view key, int fallback) const;
  std::optional<std::string> Find(std::string_view section, std::string_view key, int bufferSize) const;
  std::string String(std::string_view section, std::string_view key, std::string_view fallback,
                     int bufferSize) const;
  // How reading the file went (Missing and the failures all read as an empty file).
  ReadStatus Status() const { return status_; }

 private:
  explicit ProfileReader(FileBytes file);
  ReadStatus status_;
  ProfileText text_;  // empty when the file could not be read
};

// Leading blanks are skipped, then an optional minus sign and the decimal digits up to the first other
// character are read. A missing key or an empty value gives the fallback; a value without digits reads 0.
// A number beyond the 32-bit range is clamped to it (so a huge flag still reads as on).
int ReadProfileInt(const std::string& path, std::string_view section, std::string_view key, int fallback);

// The key's value, or the fallback when the key is missing, cut to at most bufferSize - 1 bytes at a
// character boundary (a buffer size below 1 gives the empty text).
std::string ReadProfileString(const std::string& path, std::string_view section, std::string_view key,
                              std::string_view fallback, int bufferSize);

// The key's value as UTF-8, or nullopt when the key is missing; cut like ReadProfileString.
std::optional<std::string> FindProfileString(const std::string& path, std::string_view section,
                                             std::string_view key, int bufferSize);

// Writes key=value into the section with one atomic rewrite of the file (see ProfileText::Set for where
// the line goes). False when the file could not be read or replaced, or when the names or the value
// would break the file's layout (a line break, a NUL byte, "=" in a key, "]" in a section).
bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value);

struct ProfileEntry {
  std::string Key;
  std::string Value;
};

// Writes several keys of one section, in order, with a single atomic rewrite: all of them or none.
bool WriteProfileStrings(const std::string& path, std::string_view section,
                         std::span<const ProfileEntry> entries);

// Replaces the whole file with one holding only this section and these keys, in order; whatever the
// file held before is dropped. False when an entry is not writable or the file could not be replaced.
bool WriteProfileFile(const std::string& path, std::string_view section,
                      std::span<const ProfileEntry> entries);

// The integer reading of ReadProfileInt applied to a value already read (exposed for the reader's tests).
int ParseProfileInt(std::string_view value, int fallback);

}  // namespace ratoba
