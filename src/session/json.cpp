/*
 * Parses JSON text into a tree of JsonValue nodes and builds JSON text by appending to a string.
 * The reader moves one position, at_, forward through the text: each step leaves it just past what
 * it took, and one false result ends the whole parse without a value. Lookups on the finished tree
 * answer a wrong type with an empty result instead of an error. The writer keeps no stack of open
 * brackets, just the flag first_, so the caller must close what it opens in the right order.
 */
#include "session/json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ratoba::session {

// Searches in text order, so the first of two equal keys wins: {"a":1,"a":2} gives 1.
const JsonValue* JsonValue::Find(std::string_view key) const {
  if (kind_ != Kind::Object) return nullptr;
  for (const auto& [name, value] : members_)
    if (name == key) return &value;
  return nullptr;
}

// Judged by value and not by spelling, so 3.0 and 1e3 count as whole. The bound lies just below
// 2^53 (about 9.007e15), under which a double holds each integer exactly and the cast to long long
// cannot overflow.
bool JsonValue::isWholeNumber() const {
  return kind_ == Kind::Number && std::floor(number_) == number_ && std::fabs(number_) < 9.0e15;
}

std::optional<long long> JsonValue::IntegerIn(std::string_view key, long long low, long long high) const {
  const JsonValue* value = Find(key);
  if (value == nullptr || !value->isWholeNumber()) return std::nullopt;
  const auto whole = static_cast<long long>(value->number_);
  if (whole < low || whole > high) return std::nullopt;
  return whole;
}

std::optional<std::string> JsonValue::StringOf(std::string_view key) const {
  const JsonValue* value = Find(key);
  if (value == nullptr || value->kind_ != Kind::String) return std::nullopt;
  return value->text_;
}

// A recursive-descent reader; every step checks the end of the text first.
class JsonReader {
 public:
  // The reader holds a view of the text, not a copy, so the text must outlive it.
  JsonReader(std::string_view text, int maxDepth) : text_(text), maxDepth_(maxDepth) {}

  std::optional<JsonValue> ReadAll() {
    JsonValue value;
    if (!Read(value, 0)) return std::nullopt;
    SkipSpace();
    if (at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  void SkipSpace() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }
  bool Take(char c) {
    SkipSpace();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool Word(std::string_view word) {
    // Unlike Take, this skips no white space, because the second half of a surrogate pair must
    // follow the first directly. Near the end substr returns a shorter piece, which does not
    // match.
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  bool Read(JsonValue& value, int depth) {
    // The outermost value has depth 0 and plain values count as well: with maxDepth 1, [1] is read
    // but [[1]] is refused, since its number stands at depth 2. This bounds the recursion through
    // ReadObject and ReadArray.
    if (depth > maxDepth_) return false;
    SkipSpace();
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    if (c == '{') return ReadObject(value, depth);
    if (c == '[') return ReadArray(value, depth);
    if (c == '"') {
      value.kind_ = JsonValue::Kind::String;
      return ReadString(value.text_);
    }
    if (c == 't' || c == 'f') {
      value.kind_ = JsonValue::Kind::Bool;
      value.boolean_ = c == 't';
      return Word(c == 't' ? "true" : "false");
    }
    if (c == 'n') return Word("null");
    // Whatever starts no other kind of value ends up here, and ReadNumber refuses it when it finds
    // no digit.
    return ReadNumber(value);
  }

  bool ReadObject(JsonValue& value, int depth) {
    value.kind_ = JsonValue::Kind::Object;
    ++at_;
    // The empty object is settled before the loop, so that after a comma a member is required and
    // {"a":1,} is refused. ReadArray does the same.
    if (Take('}')) return true;
    do {
      SkipSpace();
      std::string key;
      if (at_ >= text_.size() || text_[at_] != '"' || !ReadString(key) || !Take(':')) return false;
      JsonValue member;
      if (!Read(member, depth + 1)) return false;
      value.members_.emplace_back(std::move(key), std::move(member));
    } while (Take(','));
    return Take('}');
  }

  bool ReadArray(JsonValue& value, int depth) {
    value.kind_ = JsonValue::Kind::Array;
    ++at_;
    if (Take(']')) return true;
    do {
      JsonValue item;
      if (!Read(item, depth + 1)) return false;
      value.items_.push_back(std::move(item));
    } while (Take(','));
    return Take(']');
  }

  static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
  bool ReadHex4(unsigned& code) {
    if (at_ + 4 > text_.size()) return false;
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexDigit(text_[at_++]);
      if (digit < 0) return false;
      code = code * 16 + static_cast<unsigned>(digit);
    }
    return true;
  }
  // Spreads the code's bits over one to four bytes, six bits in each byte after the first. 0xE9
  // becomes 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
  static void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  // An escape after the backslash; a surrogate pair makes one character, a lone one is refused.
  bool ReadEscape(std::string& out) {
    if (at_ >= text_.size()) return false;
    const char c = text_[at_++];
    switch (c) {
      case '"': case '\\': case '/': out += c; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    unsigned code = 0;
    if (!ReadHex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      unsigned low = 0;
      if (!Word("\\u") || !ReadHex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, code);
    return true;
  }
  // Appends to out, so callers pass an empty string. Bytes from 0x80 up are copied without a check
  // of their UTF-8; CleanName later drops broken sequences from names.
  bool ReadString(std::string& out) {
    ++at_;  // the opening quote
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return true;
      // JSON wants control characters escaped. Without the cast, bytes from 0x80 up would be
      // negative where char is signed, and would be refused here too.
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c == '\\') {
        if (!ReadEscape(out)) return false;
      } else {
        out += c;
      }
    }
    return false;
  }
  bool ReadNumber(JsonValue& value) {
    const std::size_t start = at_;
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    const std::size_t digits = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    // At least one digit, and no leading zero: 0 and 0.5 pass, while 01 and a lone minus sign
    // fail.
    if (at_ == digits || (text_[digits] == '0' && at_ - digits > 1)) return false;
    if (at_ < text_.size() && text_[at_] == '.') {
      const std::size_t fraction = ++at_;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
      if (at_ == fraction) return false;
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      const std::size_t exponent = at_;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
      if (at_ == exponent) return false;
    }
    if (at_ - start > 40) return false;
    // strtod needs a terminated string, which a view into the middle of the text is not.
    const std::string number(text_.substr(start, at_ - start));
    value.kind_ = JsonValue::Kind::Number;
    value.number_ = std::strtod(number.c_str(), nullptr);
    // A number too large for a double, such as 1e999, becomes infinity and is refused.
    return std::isfinite(value.number_);
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int maxDepth_;
};

std::optional<JsonValue> ReadJson(std::string_view text, int maxDepth) {
  return JsonReader(text, maxDepth).ReadAll();
}

// first_ is true at the start of the text and right after an opening bracket, the places where no
// comma is due.
void JsonWriter::Separate() {
  if (!first_) out_ += ',';
  first_ = false;
}

void JsonWriter::Quoted(std::string_view text) {
  out_ += '"';
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out_ += '\\';
      out_ += c;
    } else if (u < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out_ += escaped;
    } else {
      out_ += c;
    }
  }
  out_ += '"';
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  Separate();
  Quoted(key);
  out_ += ':';
  return *this;
}

JsonWriter& JsonWriter::BeginObject() {
  Separate();
  out_ += '{';
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::BeginObjectAt(std::string_view key) {
  Key(key);
  // The brace is written directly, since BeginObject would call Separate and put a comma after the
  // colon.
  out_ += '{';
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  out_ += '}';
  // The closed object is itself an entry of whatever encloses it, so a following entry needs a
  // comma, even when the object was empty: {"a":{},"b":1}.
  first_ = false;
  return *this;
}

JsonWriter& JsonWriter::BeginArray(std::string_view key) {
  // Without a key the array is an item of another array or the whole text.
  if (key.empty())
    Separate();
  else
    Key(key);
  out_ += '[';
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  out_ += ']';
  first_ = false;
  return *this;
}

JsonWriter& JsonWriter::Number(std::string_view key, long long value) {
  Key(key);
  out_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Text(std::string_view key, std::string_view value) {
  Key(key);
  Quoted(value);
  return *this;
}

JsonWriter& JsonWriter::Bool(std::string_view key, bool value) {
  Key(key);
  out_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null(std::string_view key) {
  Key(key);
  out_ += "null";
  return *this;
}

JsonWriter& JsonWriter::Item(long long value) {
  Separate();
  out_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::ItemText(std::string_view value) {
  Separate();
  Quoted(value);
  return *this;
}

// The text goes in unchecked and unescaped, so it must already be one complete JSON value.
JsonWriter& JsonWriter::Raw(std::string_view key, std::string_view json) {
  Key(key);
  out_ += json;
  return *this;
}

}  // namespace ratoba::session
