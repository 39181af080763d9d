// The profile writer: after a write the key reads back as written, a text that is not edited keeps its
// bytes, and an edit touches only the key's line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_common.h"
#include "store/file_access.h"
#include "store/profile_file.h"
#include "store/profile_text.h"

using namespace ratoba;

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\v\f\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\v\f\r") - first + 1);
}

// Input: section, key and value separated by 0xFF bytes, then the file's text.
struct Request {
  std::string Section, Key, Value, Text;
};

// The lines of a text, each with its ending.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = std::min(text.find('\n', start), text.size() - 1);
    lines.push_back(text.substr(start, end - start + 1));
    start = end + 1;
  }
  return lines;
}

Request Parse(const std::string& bytes) {
  Request r;
  std::string* parts[] = {&r.Section, &r.Key, &r.Value};
  std::size_t start = 0;
  for (std::string* part : parts) {
    const auto end = bytes.find('\xff', start);
    if (end == std::string::npos) return r;
    *part = bytes.substr(start, end - start);
    start = end + 1;
  }
  r.Text = bytes.substr(start);
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Request r = Parse(std::string(reinterpret_cast<const char*>(data), size));
  ProfileText text(r.Text);
  fuzz::Check(text.Bytes() == r.Text, "unedited text keeps its bytes");
  if (!IsWritableEntry(r.Section, r.Key, r.Value)) return 0;

  text.Set(r.Section, r.Key, r.Value);
  const std::string edited = text.Bytes();
  const ProfileText reread(edited);
  const auto after = reread.Find(r.Section, r.Key);
  fuzz::Check(after.has_value() && *after == Trimmed(r.Value), "written value reads back");

  // Only one place changes: at most one old line (the key's, or a last line that gains its ending)
  // gives way to at most three new ones (that line, a section header, the key).
  const std::vector<std::string> old = Lines(r.Text);
  const std::vector<std::string> now = Lines(edited);
  std::size_t same = 0;
  while (same < old.size() && same < now.size() && old[same] == now[same]) ++same;
  std::size_t tail = 0;
  while (tail < old.size() - same && tail < now.size() - same &&
         old[old.size() - 1 - tail] == now[now.size() - 1 - tail]) {
    ++tail;
  }
  fuzz::Check(old.size() - same - tail <= 1 && now.size() - same - tail <= 3, "one place changes");

  const std::string path = fuzz::ScratchFile("writer.INI");
  fuzz::WriteFile(path, r.Text);
  const ProfileEntry entry{r.Key, r.Value};
  fuzz::Check(static_cast<bool>(WriteProfileStrings(path, r.Section, std::span(&entry, 1))), "file write succeeds");
  const FileBytes written = ReadWholeFile(path);
  fuzz::Check(written.Status == ReadStatus::Ok && written.Bytes == edited, "file holds the edited text");
  return 0;
}
