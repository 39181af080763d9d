// Profile files: keys read from a file read once, and the keys of a section written in one rewrite.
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

// One file read once for many keys.
class ProfileReader {
 public:
  explicit ProfileReader(const std::string& path);
  // The key's value read by ParseProfileInt; the fallback when the key is missing.
  int Int(std::string_view section, std::string_view key, int fallback) const;
  // The key's value as UTF-8, or nullopt when the key is missing, cut to at most bufferSize - 1 bytes
  // at a character boundary (a buffer size below 1 gives the empty text).
  std::optional<std::string> Find(std::string_view section, std::string_view key, int bufferSize) const;
  // Find, or the fallback (cut the same way) when the key is missing.
  std::string String(std::string_view section, std::string_view key, std::string_view fallback,
                     int bufferSize) const;
  // How reading the file went (Missing and the failures all read as an empty file).
  ReadStatus Status() const { return status_; }

 private:
  explicit ProfileReader(FileBytes file);
  ReadStatus status_;
  ProfileText text_;  // empty when the file could not be read
};

// ProfileReader(path).String(...), for a single key.
std::string ReadProfileString(const std::string& path, std::string_view section, std::string_view key,
                              std::string_view fallback, int bufferSize);

struct ProfileEntry {
  std::string Key;
  std::string Value;
};

// Replaces the file with the text in one atomic rewrite, unless the text is larger than a profile file
// is read back (MaxProfileBytes): that write is refused (TooLarge) and the file kept as it was.
WriteResult WriteProfileText(const std::string& path, const ProfileText& text);

// Writes key=value for each entry into the section, in order, with a single atomic rewrite of the
// file: all of them or none (see ProfileText::Set for where a line goes). Fails, leaving the file as it
// was, when the file could not be read (Unreadable, or TooLarge: it is never overwritten then) or
// replaced, when the result would be too large to read back, or when a name or a value would break the file's layout
// (BadEntry: a line break, a NUL byte, "=" in a key, "]" in a section).
WriteResult WriteProfileStrings(const std::string& path, std::string_view section,
                         std::span<const ProfileEntry> entries);

// Replaces the whole file with one holding only this section and these keys, in order; whatever the
// file held before is dropped. Fails as WriteProfileStrings does.
WriteResult WriteProfileFile(const std::string& path, std::string_view section,
                      std::span<const ProfileEntry> entries);

// A value read as an integer: leading blanks are skipped, then an optional minus sign and the decimal
// digits up to the first other character are read. An empty value gives the fallback; a value without
// digits reads 0. A number beyond the 32-bit range is clamped to it (so a huge flag still reads as on).
int ParseProfileInt(std::string_view value, int fallback);

}  // namespace ratoba
