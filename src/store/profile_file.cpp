/*
 * Joins whole-file access on disk with ProfileText, which finds and sets keys in memory. A
 * ProfileReader loads its file once, when constructed, and answers lookups from that text, so
 * later changes on disk are not seen. Both entry writers check their entries first, build the
 * complete new text in memory and hand it to WriteProfileText, which applies the size limit before
 * the single replacement.
 */
#include "store/profile_file.h"

#include <algorithm>
#include <climits>

#include "store/file_access.h"
#include "store/profile_text.h"
#include "store/text_encoding.h"

namespace ratoba {
namespace {

// A bufferSize of 16 keeps at most 15 bytes. Sizes below 1 are answered first, since 0 - 1 in
// size_t would wrap to a huge limit.
std::string CutToBuffer(std::string_view text, int bufferSize) {
  if (bufferSize < 1) return {};
  return std::string(CutAtCharBoundary(text, static_cast<std::size_t>(bufferSize) - 1));
}

bool AllWritable(std::string_view section, std::span<const ProfileEntry> entries) {
  return std::all_of(entries.begin(), entries.end(), [&](const ProfileEntry& entry) {
    return IsWritableEntry(section, entry.Key, entry.Value);
  });
}

}  // namespace

// "12abc" reads 12 and "+5" reads 0, as no plus sign is accepted. For "99999999999" the magnitude
// stops at 9999999999, which is then clamped to INT_MAX.
int ParseProfileInt(std::string_view value, int fallback) {
  std::size_t i = value.find_first_not_of(" \t");
  if (i == std::string_view::npos) return fallback;
  const bool negative = value[i] == '-';
  if (negative) ++i;
  long long magnitude = 0;
  for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
    // Stop growing once past the 32-bit range; the clamp below brings it in.
    if (magnitude <= static_cast<long long>(INT_MAX) + 1) magnitude = magnitude * 10 + (value[i] - '0');
  }
  const long long number = negative ? -magnitude : magnitude;
  if (number > INT_MAX) return INT_MAX;
  if (number < INT_MIN) return INT_MIN;
  return static_cast<int>(number);
}

ProfileReader::ProfileReader(const std::string& path) : ProfileReader(ReadWholeFile(path)) {}

ProfileReader::ProfileReader(FileBytes file) : status_(file.Status), text_(file.Bytes) {}

int ProfileReader::Int(std::string_view section, std::string_view key, int fallback) const {
  const auto value = text_.Find(section, key);
  // A key that is present but blank also gives the fallback, through ParseProfileInt; String
  // returns the empty text for it instead.
  return value ? ParseProfileInt(*value, fallback) : fallback;
}

std::optional<std::string> ProfileReader::Find(std::string_view section, std::string_view key,
                                               int bufferSize) const {
  const auto value = text_.Find(section, key);
  if (!value) return std::nullopt;
  // Converted before cutting, because the limit counts bytes of UTF-8 and conversion can change
  // the length.
  return CutToBuffer(ToUtf8(*value), bufferSize);
}

std::string ProfileReader::String(std::string_view section, std::string_view key, std::string_view fallback,
                                  int bufferSize) const {
  const auto value = Find(section, key, bufferSize);
  return value ? *value : CutToBuffer(fallback, bufferSize);
}

std::string ReadProfileString(const std::string& path, std::string_view section, std::string_view key,
                              std::string_view fallback, int bufferSize) {
  return ProfileReader(path).String(section, key, fallback, bufferSize);
}

WriteResult WriteProfileText(const std::string& path, const ProfileText& text) {
  // A file the next start would refuse to read is never written: the old one stays readable.
  if (text.Bytes().size() > MaxProfileBytes) return {WriteError::TooLarge};
  return ReplaceFileAtomically(path, text.Bytes());
}

WriteResult WriteProfileStrings(const std::string& path, std::string_view section,
                                std::span<const ProfileEntry> entries) {
  if (!AllWritable(section, entries)) return {WriteError::BadEntry};
  const FileBytes file = ReadWholeFile(path);
  // Only a file that is not there may be created; one that cannot be read must not be overwritten.
  if (file.Status == ReadStatus::TooLarge) return {WriteError::TooLarge};
  if (file.Status != ReadStatus::Ok && file.Status != ReadStatus::Missing) return {WriteError::Unreadable};
  ProfileText text(file.Bytes);
  // Entries apply in order, so when a key is repeated the last value stands.
  for (const ProfileEntry& entry : entries) text.Set(section, entry.Key, entry.Value);
  return WriteProfileText(path, text);
}

// Unlike WriteProfileStrings, this starts from empty text and never reads the old contents.
WriteResult WriteProfileFile(const std::string& path, std::string_view section,
                             std::span<const ProfileEntry> entries) {
  if (!AllWritable(section, entries)) return {WriteError::BadEntry};
  ProfileText text({});
  for (const ProfileEntry& entry : entries) text.Set(section, entry.Key, entry.Value);
  return WriteProfileText(path, text);
}

}  // namespace ratoba
