// The reader of the clients' messages: everything a client sends is checked where it enters.
#include <gtest/gtest.h>

#include "session/json.h"
#include "session/messages.h"

namespace ratoba::session {
namespace {

// Reduces the reader's variant to one string: the wire code of the refusal when it holds a
// ReadFailure, else "ok". Accepted and refused messages can then share one table of cases.
std::string CodeOf(const std::string& text) {
  const auto read = ReadClientMessage(text);
  if (const ReadFailure* failure = std::get_if<ReadFailure>(&read)) return std::string(RefusalCode(failure->refusal));
  return "ok";
}

TEST(ClientMessages, RefusesEveryMalformedOrOutOfRangeMessageWithItsCode) {
  struct Case {
    std::string text, code;
  };
  // The codes follow how far a message gets. Text that is not one JSON object is bad_json, which
  // includes a leading zero, a lone surrogate, a raw tab in a string, twenty nested arrays and the
  // array [1,2]. An object whose type is an unlisted word is unknown_type, but a missing or
  // numeric type is bad_value, as is any known message with a field out of range. The padded
  // message is well formed, so its length alone makes it too_large.
  const Case cases[] = {
      {R"({"type":"join","protocol":1,"code":"ACDE3467","name":"a"})", "ok"},
      {R"({"type":"play","turn":3,"cards":[1,14,53]})", "ok"},
      {R"({"type":"pass","turn":0})", "ok"},
      {R"({"type":"create","protocol":1,"settings":{"seats":4,"joker":true,"rules":["EightCut"],"turnLimit":30}})", "ok"},
      {"", "bad_json"},
      {"{", "bad_json"},
      {"[1,2]", "bad_json"},
      {R"({"type":"pass","turn":0} x)", "bad_json"},
      {R"({"type":"pass","turn":01})", "bad_json"},
      {R"({"type":"pass","turn":1e400})", "bad_json"},
      {R"({"type":"pass","turn":0,"x":"\ud800"})", "bad_json"},
      {R"({"type":"pass","turn":0,"x":"tab	inside"})", "bad_json"},
      {std::string(20, '[') + std::string(20, ']'), "bad_json"},
      {R"({"type":"pass","turn":0,"pad":")" + std::string(MaxMessageBytes, 'x') + "\"}", "too_large"},
      {R"({"type":"fly","turn":0})", "unknown_type"},
      {R"({"turn":0})", "bad_value"},
      {R"({"type":7})", "bad_value"},
      {R"({"type":"pass"})", "bad_value"},
      {R"({"type":"pass","turn":-1})", "bad_value"},
      {R"({"type":"pass","turn":1.5})", "bad_value"},
      {R"({"type":"pass","turn":"3"})", "bad_value"},
      {R"({"type":"play","turn":1,"cards":[0]})", "bad_value"},
      {R"({"type":"play","turn":1,"cards":[54]})", "bad_value"},
      {R"({"type":"play","turn":1,"cards":[5,5]})", "bad_value"},
      {R"({"type":"play","turn":1,"cards":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]})", "bad_value"},
      {R"({"type":"play","turn":1,"cards":"1"})", "bad_value"},
      {R"({"type":"join","name":"a"})", "bad_value"},
      {R"({"type":"join","protocol":1,"name":7})", "bad_value"},
      {R"({"type":"join","protocol":1,"token":")" + std::string(300, 'a') + "\"}", "bad_value"},
      {R"({"type":"create","protocol":1,"settings":{"seats":9}})", "bad_value"},
      {R"({"type":"create","protocol":1,"settings":{"turnLimit":45}})", "bad_value"},
      {R"({"type":"create","protocol":1,"settings":{"strength":3}})", "bad_value"},
      {R"({"type":"create","protocol":1,"settings":{"rules":["Nope"]}})", "bad_value"},
      {R"({"type":"create","protocol":1,"settings":{"joker":1}})", "bad_value"},
  };
  for (const Case& c : cases) {
    // The trace is cut because the padded case is longer than MaxMessageBytes and would flood a
    // failure report.
    SCOPED_TRACE(c.text.substr(0, 120));
    EXPECT_EQ(CodeOf(c.text), c.code);
  }
}

TEST(ClientMessages, ReadsTheFieldsOfEachMessage) {
  // std::get throws when the reader returned a ReadFailure, so a refused message fails the test
  // here and no field is checked.
  const auto create = std::get<ClientMessage>(ReadClientMessage(
      R"({"type":"create","protocol":1,"name":"はなこ","settings":{"joker":true,"decay":true,"strength":2,)"
      R"("turnLimit":120,"hands":5,"rules":["TenDiscard","Upheaval"]}})"));
  EXPECT_EQ(create.type, MessageType::Create);
  EXPECT_EQ(create.protocol, 1);
  EXPECT_EQ(create.name, "はなこ");
  EXPECT_TRUE(create.settings.joker && create.settings.decay);
  EXPECT_EQ(create.settings.strength, 2);
  EXPECT_EQ(create.settings.turnLimit, 120);
  EXPECT_EQ(create.settings.hands, 5);
  EXPECT_TRUE(create.settings.rules.has(LocalRule::TenDiscard) && create.settings.rules.has(LocalRule::Upheaval));
  EXPECT_FALSE(create.settings.rules.has(LocalRule::EightCut));
  const auto play = std::get<ClientMessage>(ReadClientMessage(R"({"type":"exchange","turn":12,"cards":[53,2]})"));
  EXPECT_EQ(play.type, MessageType::Exchange);
  EXPECT_EQ(play.turn, 12);
  // The cards keep the order in which they were sent, 53 before 2; the reader does not sort them.
  EXPECT_EQ(play.cards, (std::vector<CardCode>{53, 2}));
}

TEST(ClientMessages, NamesLoseControlCharactersAndStopAtTenCharacters) {
  EXPECT_EQ(CleanName("たろう"), "たろう");
  // The literal is split after \x7f because a hex escape takes every hex digit that follows, and
  // the d would join it. Besides ASCII controls, U+0085 and the line separator U+2028 must go.
  EXPECT_EQ(CleanName("a\nb\tc\x7f" "d\u0085e\u2028f"), "abcdef");
  // Twelve characters of three bytes each are cut to ten, so the limit counts characters and not
  // bytes.
  EXPECT_EQ(CleanName("一二三四五六七八九十十一"), "一二三四五六七八九十");
  // Bytes that cannot be UTF-8 are dropped, and so is the sequence cut short at the end, while the
  // letters around them stay.
  EXPECT_EQ(CleanName("abc\xff\xfe" "def\xe3\x81"), "abcdef");
  EXPECT_EQ(CleanName(""), "");
  // Read from JSON, an escaped control character is removed as well.
  const auto join = std::get<ClientMessage>(ReadClientMessage(R"({"type":"join","protocol":1,"name":"x\u0007y\n"})"));
  EXPECT_EQ(join.name, "xy");
}

TEST(JsonWriter, EscapesWhatAStringMayNotHoldAndReadsBack) {
  JsonWriter out;
  out.BeginObject().Text("name", "a\"b\\c\n\x01").BeginArray("list").Item(1).Item(-2).EndArray().EndObject();
  EXPECT_EQ(out.str(), R"({"name":"a\"b\\c\u000a\u0001","list":[1,-2]})");
  const std::optional<JsonValue> back = ReadJson(out.str());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->StringOf("name"), "a\"b\\c\n\x01");
  EXPECT_EQ(back->Find("list")->items().size(), 2u);
}

}  // namespace
}  // namespace ratoba::session
