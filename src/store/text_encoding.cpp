/*
 * Decides whether bytes are UTF-8, converts them from code page 932 through iconv if not, and
 * trims or cuts text without splitting a character. SequenceLength does the strict checking for
 * IsValidUtf8, which ToUtf8 asks first. The two cutting functions look only at continuation bytes,
 * so they expect text that is already valid. The views returned point into the caller's bytes.
 */
#include "store/text_encoding.h"

#include <iconv.h>

#include <cerrno>

namespace ratoba {
namespace {

constexpr std::string_view ReplacementChar = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed sequence starting at text[i], or 0 when it is malformed.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  if (c < 0x80) return 1;
  std::size_t length = 0;
  // Bounds for the second byte, narrowed below for four lead bytes. E0 80 80 fails because 80 is
  // under A0.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) low = 0xA0;   // overlong
    if (c == 0xED) high = 0x9F;  // surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) low = 0x90;   // overlong
    if (c == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  // Must precede the reads below, which would otherwise run past the end of a cut-off sequence.
  if (i + length > text.size()) return 0;
  const auto second = static_cast<unsigned char>(text[i + 1]);
  if (second < low || second > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return 0;
  }
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = SequenceLength(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string DecodeShiftJis(std::string_view bytes) {
  std::string out;
  iconv_t converter = iconv_open("UTF-8", "CP932");
  // Without a converter ASCII is kept and every other byte is replaced, so a two-byte character
  // may yield two marks.
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    for (char c : bytes)
      out += static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : std::string(ReplacementChar);
    return out;
  }
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char buffer[256];
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    // Appended before the result is checked, since iconv may convert part of the input and then
    // fail. A full buffer reports E2BIG and simply goes round again.
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // An invalid or cut-off sequence: replace one byte and go on after it.
    out += ReplacementChar;
    ++in;
    --inLeft;
    // Returns the converter to its initial state before it resumes at the next byte.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(converter);
  return out;
}

std::string ToUtf8(std::string_view bytes) {
  return IsValidUtf8(bytes) ? std::string(bytes) : DecodeShiftJis(bytes);
}

std::string_view CutAtCharBoundary(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // Looks at the first byte to be dropped: if it is a continuation byte, the cut lies inside a
  // character and moves back to its lead byte. For 61 C3 A9 and a limit of 2, the result is 61
  // alone.
  std::size_t end = maxBytes;
  while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end]))) --end;
  return text.substr(0, end);
}

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\v\f";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string_view CutToCharacters(std::string_view text, std::size_t maxChars) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only lead bytes count, so the cut falls where the next character starts and the last one
    // kept is whole.
    if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
    if (count == maxChars) return text.substr(0, i);
    ++count;
  }
  return text;
}

}  // namespace ratoba
