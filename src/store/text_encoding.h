// UTF-8 checks and cuts, and the Shift-JIS fallback for text from older files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ratoba {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Decodes Shift-JIS (code page 932) to UTF-8; a byte that does not decode becomes U+FFFD.
std::string DecodeShiftJis(std::string_view bytes);

// The bytes as UTF-8: unchanged when they already are, otherwise read as Shift-JIS.
std::string ToUtf8(std::string_view bytes);

// The longest prefix of at most maxBytes bytes that does not end inside a UTF-8 sequence.
std::string_view CutAtCharBoundary(std::string_view text, std::size_t maxBytes);

// The text without the blanks (space, tab, CR, vertical tab, form feed) around it.
std::string_view TrimBlanks(std::string_view text);

// The first maxChars characters (code points) of UTF-8 text.
std::string_view CutToCharacters(std::string_view text, std::size_t maxChars);

}  // namespace ratoba
