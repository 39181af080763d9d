// The text of a profile file in memory: bracketed sections and key=value lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ratoba {

// Section and key names match without regard to (ASCII) case; blanks around names and values are ignored;
// LF and CRLF lines read alike. A line that is neither a section nor holds "=" is kept but means nothing,
// and so is a key line before the first section. The first matching section, and in it the first matching
// key, is the one read and written.
class ProfileText {
 public:
  // bytes must be shorter than 4 GiB (files are read up to MaxProfileBytes).
  explicit ProfileText(std::string_view bytes);

  // The value of the key, trimmed, up to a NUL byte if it holds one; nullopt when the key is missing.
  // The view points into this text and is valid while it lives unchanged.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

  // Replaces the key's line where it stands, or adds it after the last non-blank line of its section, or
  // adds the section at the end; every other line keeps its bytes. New lines take the ending of the
  // file's first line (LF for a file without one). Names and value must pass IsWritableEntry.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  const std::string& Bytes() const { return bytes_; }

 private:
  // A line that is not blank: where its text starts in the bytes and how long it is, without its ending.
  // Blank lines are only bytes between these, so a file of millions of them costs no more than its size.
  struct Line {
    std::uint32_t Start;
    std::uint32_t Length;
  };
  std::string bytes_;
  std::vector<Line> lines_;
  std::string newline_ = "\n";
  bool bom_ = false;  // the first line opens with a UTF-8 byte order mark

  std::string_view TextOf(std::size_t i) const;  // a line's text, without a byte order mark
  std::size_t EndOf(std::size_t i) const;        // where the line after it starts

  std::size_t FindSection(std::string_view section) const;  // index of its header, or lines_.size()
  std::size_t SectionEnd(std::size_t header) const;         // index of the next header, or lines_.size()
  // Puts text in place of the removed bytes at start, moving the lines after them along.
  void Splice(std::size_t start, std::size_t removed, std::string_view text);
  // Adds a line of text, with the file's ending, at byte position at; it becomes lines_[index].
  void InsertLine(std::size_t index, std::size_t at, std::string_view text);
};

// A section, key and value that can be written without changing the file's structure: no line breaks or
// NUL bytes anywhere, names without blanks around them, a non-empty section without "]", and a non-empty
// key without "=" that does not open with "[".
bool IsWritableEntry(std::string_view section, std::string_view key, std::string_view value);

}  // namespace ratoba
