/*
 * Edits sectioned key=value text in place, so that comments, blank lines and unrelated keys keep
 * their bytes. The constructor indexes the non-blank lines as offsets into the bytes; Find and Set
 * walk that index to the first section of the name and then to the first matching key. Set changes
 * bytes through Splice, which keeps the index in step. Views handed out by TextOf and Find point
 * into the bytes, so they must not be used after a Set. Set checks nothing itself: callers run
 * IsWritableEntry first.
 */
#include "store/profile_text.h"

#include <algorithm>

#include "store/text_encoding.h"

namespace ratoba {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Folds only ASCII letters, independent of the locale; other bytes must match exactly, and names
// of different lengths never match.
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// The name of a section header line, or nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = TrimBlanks(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // Text after the bracket is ignored: "[Main] x" names "Main".
  return TrimBlanks(line.substr(1, close - 1));
}

struct KeyLine {
  std::string_view Key;
  std::string_view Value;
};

std::optional<KeyLine> SplitKeyLine(std::string_view line) {
  // The first "=" splits the line, so "a=b=c" has the key "a" and the value "b=c".
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  std::string_view value = line.substr(equals + 1);
  value = value.substr(0, value.find('\0'));
  return KeyLine{TrimBlanks(line.substr(0, equals)), TrimBlanks(value)};
}

bool HasBreakOrNul(std::string_view text) {
  // The explicit length 3 keeps the NUL in the set; without it the literal would end before it.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

}  // namespace

ProfileText::ProfileText(std::string_view bytes) : bytes_(bytes) {
  bom_ = bytes_.starts_with(ByteOrderMark);
  const auto firstNewline = bytes_.find('\n');
  // The first line ending decides the style of added lines; existing endings are not converted.
  if (firstNewline != std::string::npos && firstNewline > 0 && bytes_[firstNewline - 1] == '\r')
    newline_ = "\r\n";
  std::size_t start = 0;
  while (start < bytes_.size()) {
    const auto newline = bytes_.find('\n', start);
    std::size_t end = newline == std::string::npos ? bytes_.size() : newline;
    if (newline != std::string::npos && end > start && bytes_[end - 1] == '\r') --end;
    std::string_view text(bytes_.data() + start, end - start);
    if (start == 0 && bom_) text.remove_prefix(ByteOrderMark.size());
    if (!TrimBlanks(text).empty()) {
      // In "[A]\r\nk=1\r\n" this stores {0, 3} and {5, 3}: the length leaves out the line ending.
      // Blank lines stay in the bytes but get no entry.
      lines_.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end - start)});
    }
    if (newline == std::string::npos) break;
    start = newline + 1;
  }
}

std::string_view ProfileText::TextOf(std::size_t i) const {
  std::string_view text(bytes_.data() + lines_[i].Start, lines_[i].Length);
  // A byte order mark stays in the bytes, but a header on the first line must still read as one.
  if (lines_[i].Start == 0 && bom_) text.remove_prefix(ByteOrderMark.size());
  return text;
}

std::size_t ProfileText::EndOf(std::size_t i) const {
  std::size_t end = lines_[i].Start + lines_[i].Length;
  if (end < bytes_.size() && bytes_[end] == '\r') ++end;  // a CR kept out of the text is a CRLF's
  if (end < bytes_.size()) ++end;                         // the LF
  return end;
}

std::size_t ProfileText::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = SectionName(TextOf(i));
    if (name && SameName(*name, section)) return i;
  }
  return lines_.size();
}

std::size_t ProfileText::SectionEnd(std::size_t header) const {
  // Stops at the next header or at the end of the index, so a header without keys gives header +
  // 1.
  std::size_t i = header + 1;
  while (i < lines_.size() && !SectionName(TextOf(i))) ++i;
  return i;
}

std::optional<std::string_view> ProfileText::Find(std::string_view section, std::string_view key) const {
  const std::size_t header = FindSection(section);
  if (header == lines_.size()) return std::nullopt;
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    const auto entry = SplitKeyLine(TextOf(i));
    if (entry && SameName(entry->Key, key)) return entry->Value;
  }
  return std::nullopt;
}

void ProfileText::Splice(std::size_t start, std::size_t removed, std::string_view text) {
  bytes_.replace(start, removed, text);
  // Signed, because a shorter replacement moves the following lines back.
  const auto shift = static_cast<std::int64_t>(text.size()) - static_cast<std::int64_t>(removed);
  for (Line& line : lines_) {
    // A line being replaced starts before start + removed and stays put; with nothing removed, a
    // line starting exactly at the insertion point moves.
    if (line.Start >= start + removed) line.Start = static_cast<std::uint32_t>(line.Start + shift);
  }
}

// The text must not point into bytes_, which the splices change. The index entry is added last so
// that its own start is not shifted.
void ProfileText::InsertLine(std::size_t index, std::size_t at, std::string_view text) {
  // The line before it (the file's last one) may lack an ending.
  if (at > 0 && bytes_[at - 1] != '\n') {
    Splice(at, 0, newline_);
    at += newline_.size();
  }
  Splice(at, 0, std::string(text) + newline_);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index),
                Line{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(text.size())});
}

void ProfileText::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string entry = std::string(key) + "=" + std::string(value);
  const std::size_t header = FindSection(section);
  if (header == lines_.size()) {
    InsertLine(lines_.size(), bytes_.size(), "[" + std::string(section) + "]");
    InsertLine(lines_.size(), bytes_.size(), entry);
    return;
  }
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    const auto found = SplitKeyLine(TextOf(i));
    if (!found || !SameName(found->Key, key)) continue;
    // The whole line is replaced, so the key takes the caller's spelling and blanks around "="
    // disappear. Splice does not update this line's length, hence the next step.
    Splice(lines_[i].Start, lines_[i].Length, entry);
    lines_[i].Length = static_cast<std::uint32_t>(entry.size());
    return;
  }
  // Every line between the header and the section's end is non-blank: the last of them is end - 1.
  InsertLine(end, EndOf(end - 1), entry);
}

bool IsWritableEntry(std::string_view section, std::string_view key, std::string_view value) {
  if (HasBreakOrNul(section) || HasBreakOrNul(key) || HasBreakOrNul(value)) return false;
  // Names are matched trimmed, so a name with blanks around it could never be found again.
  if (section.empty() || TrimBlanks(section) != section || section.find(']') != section.npos) return false;
  // A key starting with "[" could make its line read as a section header, as "[a=b]" would.
  return !key.empty() && TrimBlanks(key) == key && key.find('=') == key.npos && key.front() != '[';
}

}  // namespace ratoba
