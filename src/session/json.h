// A small JSON reader and writer for the table's messages: one object per message, read with
// limits on size and depth so that no input makes the reader run long or deep.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ratoba::session {

class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  Kind kind() const { return kind_; }
  bool isObject() const { return kind_ == Kind::Object; }
  // The member of an object (nullptr when absent or not an object).
  const JsonValue* Find(std::string_view key) const;
  // An integer member within [low, high]; none when absent, not a whole number or out of range.
  std::optional<long long> IntegerIn(std::string_view key, long long low, long long high) const;
  // A string member; none when absent or not a string.
  std::optional<std::string> StringOf(std::string_view key) const;
  const std::vector<JsonValue>& items() const { return items_; }
  const std::vector<std::pair<std::string, JsonValue>>& members() const { return members_; }
  double number() const { return number_; }
  const std::string& text() const { return text_; }
  bool boolean() const { return boolean_; }
  bool isWholeNumber() const;

 private:
  friend class JsonReader;
  Kind kind_ = Kind::Null;
  bool boolean_ = false;
  double number_ = 0;
  std::string text_;
  std::vector<JsonValue> items_;                       // an array's items
  std::vector<std::pair<std::string, JsonValue>> members_;  // an object's members, in order
};

// Reads one JSON text; none when it is not well formed, nests deeper than maxDepth or has
// anything but white space after the value.
std::optional<JsonValue> ReadJson(std::string_view text, int maxDepth = 8);

// Builds one JSON text from left to right. Object keys and strings are escaped as needed.
class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray(std::string_view key = {});
  JsonWriter& EndArray();
  JsonWriter& BeginObjectAt(std::string_view key);  // "key":{
  JsonWriter& Key(std::string_view key);
  JsonWriter& Number(std::string_view key, long long value);
  JsonWriter& Text(std::string_view key, std::string_view value);
  JsonWriter& Bool(std::string_view key, bool value);
  JsonWriter& Null(std::string_view key);
  JsonWriter& Item(long long value);  // an array item
  JsonWriter& ItemText(std::string_view value);
  JsonWriter& Raw(std::string_view key, std::string_view json);  // an already built value
  const std::string& str() const { return out_; }
  std::string Take() { return std::move(out_); }

 private:
  void Separate();
  void Quoted(std::string_view text);
  std::string out_;
  bool first_ = true;
};

}  // namespace ratoba::session
