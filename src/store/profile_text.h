// The text of a profile file in memory: bracketed sections and key=value lines.
#pragma once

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
  explicit ProfileText(std::string_view bytes);

  // The value of the key, trimmed, up to a NUL byte if it holds one; nullopt when the key is missing.
  // The view points into this text and is valid while it lives unchanged.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

  // Replaces the key's line where it stands, or adds it after the last non-blank line of its section, or
  // adds the section at the end; every other line keeps its bytes. New lines take the ending of the
  // file's first line (LF for a file without one). Names and value must pass IsWritableEntry.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  std::string Bytes() const;

 private:
  struct Line {
    std::string Text;    // without its ending
    std::string Ending;  // "\n", "\r\n", or "" for a last line without one
  };
  std::vector<Line> lines_;
  std::string newline_ = "\n";
  bool bom_ = false;  // the first line opens with a UTF-8 byte order mark

  std::string_view TextOf(std::size_t i) const;  // a line's text, without a byte order mark

  std::size_t FindSection(std::string_view section) const;  // index of its header, or lines_.size()
  std::size_t SectionEnd(std::size_t header) const;         // index of the next header, or lines_.size()
  void InsertLine(std::size_t at, std::string text);
};

// A section, key and value that can be written without changing the file's structure: no line breaks or
// NUL bytes anywhere, names without blanks around them, a non-empty section without "]", and a non-empty
// key without "=" that does not open with "[".
bool IsWritableEntry(std::string_view section, std::string_view key, std::string_view value);

}  // namespace ratoba
