#include "store/profile_text.h"

#include <algorithm>

#include "store/text_encoding.h"

namespace ratoba {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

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
  return TrimBlanks(line.substr(1, close - 1));
}

struct KeyLine {
  std::string_view Key;
  std::string_view Value;
};

std::optional<KeyLine> SplitKeyLine(std::string_view line) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  std::string_view value = line.substr(equals + 1);
  value = value.substr(0, value.find('\0'));
  return KeyLine{TrimBlanks(line.substr(0, equals)), TrimBlanks(value)};
}

bool HasBreakOrNul(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

}  // namespace

ProfileText::ProfileText(std::string_view bytes) {
  std::size_t start = 0;
  while (start < bytes.size()) {
    const auto newline = bytes.find('\n', start);
    const std::size_t end = newline == std::string_view::npos ? bytes.size() : newline;
    Line line;
    line.Text = std::string(bytes.substr(start, end - start));
    if (newline != std::string_view::npos) {
      const bool crlf = !line.Text.empty() && line.Text.back() == '\r';
      if (crlf) line.Text.pop_back();
      line.Ending = crlf ? "\r\n" : "\n";
    }
    lines_.push_back(std::move(line));
    start = end + 1;
  }
  for (const Line& line : lines_) {
    if (line.Ending.empty()) continue;
    newline_ = line.Ending;
    break;
  }
  // A byte order mark stays in the bytes, but a header on the first line must still read as one.
  bom_ = !lines_.empty() && lines_.front().Text.starts_with(ByteOrderMark);
}

std::size_t ProfileText::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = SectionName(TextOf(i));
    if (name && SameName(*name, section)) return i;
  }
  return lines_.size();
}

std::size_t ProfileText::SectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < lines_.size() && !SectionName(TextOf(i))) ++i;
  return i;
}

std::string_view ProfileText::TextOf(std::size_t i) const {
  std::string_view text = lines_[i].Text;
  if (i == 0 && bom_) text.remove_prefix(ByteOrderMark.size());
  return text;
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

void ProfileText::InsertLine(std::size_t at, std::string text) {
  if (at > 0 && lines_[at - 1].Ending.empty()) lines_[at - 1].Ending = newline_;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), newline_});
}

void ProfileText::Set(std::string_view section, std::string_view key, std::string_view value) {
  std::string entry = std::string(key) + "=" + std::string(value);
  const std::size_t header = FindSection(section);
  if (header == lines_.size()) {
    InsertLine(lines_.size(), "[" + std::string(section) + "]");
    InsertLine(lines_.size(), std::move(entry));
    return;
  }
  const std::size_t end = SectionEnd(header);
  std::size_t lastFilled = header;
  for (std::size_t i = header + 1; i < end; ++i) {
    const auto found = SplitKeyLine(TextOf(i));
    if (found && SameName(found->Key, key)) {
      lines_[i].Text = std::move(entry);
      return;
    }
    if (!TrimBlanks(TextOf(i)).empty()) lastFilled = i;
  }
  InsertLine(lastFilled + 1, std::move(entry));
}

std::string ProfileText::Bytes() const {
  std::string out;
  for (const Line& line : lines_) {
    out += line.Text;
    out += line.Ending;
  }
  return out;
}

bool IsWritableEntry(std::string_view section, std::string_view key, std::string_view value) {
  if (HasBreakOrNul(section) || HasBreakOrNul(key) || HasBreakOrNul(value)) return false;
  // Names are matched trimmed, so a name with blanks around it could never be found again.
  if (section.empty() || TrimBlanks(section) != section || section.find(']') != section.npos) return false;
  return !key.empty() && TrimBlanks(key) == key && key.find('=') == key.npos && key.front() != '[';
}

}  // namespace ratoba
