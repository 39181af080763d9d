/*
 * Turns the text of a client's message into a typed ClientMessage or into the refusal that says
 * why not. ReadClientMessage tests size, JSON form, type and fields in that order and stops at the
 * first failure; ReadFields picks the fields by type and hands them to the small readers. Those
 * share one convention: false means a bad value, while an absent optional field returns true and
 * leaves the default in place. Unknown extra fields are ignored. Whether an action suits the state
 * of the game is not judged here.
 */
#include "session/messages.h"

#include <algorithm>
#include <optional>

#include "core/rule_table.h"
#include "session/json.h"

namespace ratoba::session {
namespace {

struct RefusalText {
  std::string_view code, reason;
};

// Indexed by the value of Refusal, so the rows must follow the enum's order. A new refusal needs
// its row at the same place and a larger size; with too few rows the last ones would be silently
// empty.
constexpr std::array<RefusalText, 19> RefusalTexts = {{
    {"bad_json", "The message is not one JSON object."},
    {"too_large", "The message is longer than 16 KiB."},
    {"unknown_type", "The message type is unknown."},
    {"bad_value", "A field is missing, of the wrong type or out of range."},
    {"bad_protocol", "The server speaks another protocol version."},
    {"not_joined", "Join a table first."},
    {"already_joined", "This connection has already joined a table."},
    {"bad_code", "No table has this invitation code."},
    {"too_many_attempts", "Too many wrong invitation codes: wait a minute."},
    {"table_full", "Every seat of the table is taken."},
    {"bad_token", "No seat of this table has this token."},
    {"not_your_turn", "The table does not wait for this seat now."},
    {"stale_turn", "The action answers another turn."},
    {"duplicate", "This action has already been applied."},
    {"illegal", "These cards are not allowed here."},
    {"not_host", "Only the host may do this."},
    {"already_started", "The game has already begun."},
    {"too_many_tables", "The server holds as many tables as it may."},
    {"closing", "The server is shutting down."},
}};

struct TypeName {
  std::string_view name;
  MessageType type;
};

// Searched by name, so the order of these rows is free, unlike that of the names in
// ClientMessageText.
constexpr std::array<TypeName, 10> TypeNames = {{
    {"join", MessageType::Join},
    {"create", MessageType::Create},
    {"start", MessageType::Start},
    {"play", MessageType::Play},
    {"pass", MessageType::Pass},
    {"exchange", MessageType::Exchange},
    {"discard", MessageType::Discard},
    {"continue", MessageType::Continue},
    {"stop", MessageType::Stop},
    {"leave", MessageType::Leave},
}};

// 2^50 is about 1.1e15, well below the limit of isWholeNumber, so each turn in range survives the
// trip through a double unchanged.
constexpr long long MaxTurn = 1LL << 50;
constexpr std::size_t MaxTextField = 256;  // bytes of a code, name or token before cleaning

// An empty array is accepted. When the result is false, cards may already hold the items before
// the bad one, so the caller must drop the message.
bool ReadCards(const JsonValue& object, std::vector<CardCode>& cards) {
  const JsonValue* list = object.Find("cards");
  if (list == nullptr || list->kind() != JsonValue::Kind::Array || list->items().size() > MaxPlayCards)
    return false;
  for (const JsonValue& item : list->items()) {
    // The range is checked on the double, before the cast to CardCode could change an oversized
    // value.
    if (!item.isWholeNumber() || item.number() < 1 || item.number() > JokerCode) return false;
    const auto card = static_cast<CardCode>(item.number());
    // A card may be named once: [5,5] is refused. The linear search stays short because
    // MaxPlayCards bounds the list.
    if (std::find(cards.begin(), cards.end(), card) != cards.end()) return false;
    cards.push_back(card);
  }
  return true;
}

// A JSON null counts as present and is refused, since it is not a string. The length is tested
// before the text is copied.
bool ReadShortText(const JsonValue& object, std::string_view key, bool required, std::string& out) {
  const JsonValue* value = object.Find(key);
  if (value == nullptr) return !required;
  if (value->kind() != JsonValue::Kind::String || value->text().size() > MaxTextField) return false;
  out = value->text();
  return true;
}

bool ReadFlag(const JsonValue& object, std::string_view key, bool& out) {
  const JsonValue* value = object.Find(key);
  if (value == nullptr) return true;
  if (value->kind() != JsonValue::Kind::Bool) return false;
  out = value->boolean();
  return true;
}

bool ReadRules(const JsonValue& object, LocalRules& rules) {
  const JsonValue* list = object.Find("rules");
  if (list == nullptr) return true;
  // Repeated keys change nothing in the result but do count towards this limit.
  if (list->kind() != JsonValue::Kind::Array || list->items().size() > LocalRuleCount) return false;
  for (const JsonValue& item : list->items()) {
    if (item.kind() != JsonValue::Kind::String) return false;
    const std::optional<LocalRule> rule = RuleOfKey(item.text());
    // One unknown key refuses the whole message, so a client learns that its rule was not taken.
    if (!rule) return false;
    rules.set(*rule, true);
  }
  return true;
}

bool ReadSettings(const JsonValue& object, TableSettings& settings) {
  const JsonValue* s = object.Find("settings");
  if (s == nullptr) return true;
  if (!s->isObject()) return false;
  const JsonValue* seats = s->Find("seats");
  // IntegerIn gives none both for an absent and for a bad member, so Find tells them apart first:
  // without seats the default stays, while "seats":"4" is refused. The other numbers below are
  // handled alike.
  if (seats != nullptr) {
    const auto value = s->IntegerIn("seats", MinSeats, MaxSeats);
    if (!value) return false;
    settings.seats = static_cast<int>(*value);
  }
  const JsonValue* limit = s->Find("turnLimit");
  if (limit != nullptr) {
    const auto value = s->IntegerIn("turnLimit", 0, 120);
    // The range alone would let 45 through; the four listed values are the ones accepted.
    if (!value || (*value != 0 && *value != 30 && *value != 60 && *value != 120)) return false;
    settings.turnLimit = static_cast<int>(*value);
  }
  if (s->Find("strength") != nullptr) {
    const auto value = s->IntegerIn("strength", 0, 2);
    if (!value) return false;
    settings.strength = static_cast<int>(*value);
  }
  if (s->Find("hands") != nullptr) {
    const auto value = s->IntegerIn("hands", 0, MaxHandsPerTable);
    if (!value) return false;
    settings.hands = static_cast<int>(*value);
  }
  return ReadFlag(*s, "joker", settings.joker) && ReadFlag(*s, "decay", settings.decay) &&
         ReadRules(*s, settings.rules);
}

bool ReadFields(const JsonValue& object, ClientMessage& message) {
  switch (message.type) {
    case MessageType::Join:
    case MessageType::Create: {
      const auto protocol = object.IntegerIn("protocol", 0, 1000000);
      if (!protocol) return false;
      message.protocol = static_cast<int>(*protocol);
      std::string name;
      if (!ReadShortText(object, "name", false, name) || !ReadShortText(object, "code", false, message.code) ||
          !ReadShortText(object, "token", false, message.token))
        return false;
      message.name = CleanName(name);
      // A join succeeds without a look at settings, even if the message carries some.
      return message.type == MessageType::Join || ReadSettings(object, message.settings);
    }
    case MessageType::Play:
    case MessageType::Exchange:
    case MessageType::Discard:
      if (!ReadCards(object, message.cards)) return false;
      // These types carry cards and a turn, so they go on to the turn check shared with the types
      // that have no cards.
      [[fallthrough]];
    case MessageType::Pass:
    case MessageType::Continue:
    case MessageType::Stop: {
      const auto turn = object.IntegerIn("turn", 0, MaxTurn);
      if (!turn) return false;
      message.turn = *turn;
      return true;
    }
    case MessageType::Start:
    case MessageType::Leave:
      return true;
  }
  return false;
}

// The length of the UTF-8 sequence starting at text[at], 0 when it is broken.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  // 0xC0 and 0xC1 could start nothing but overlong forms, and 0xF5 upwards would pass U+10FFFF, so
  // they get length 0, as does a continuation byte standing alone.
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                   : lead >= 0xF0 && lead < 0xF5    ? 4 : 0;
  // A sequence cut off by the end of the text counts as broken; this also keeps the loop below
  // inside the text.
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  return length;
}

// C0 and C1 controls, DEL, and the line and paragraph separators.
bool IsControl(std::string_view character) {
  // Needs a whole sequence of at least one byte, as CleanName passes after SequenceLength has
  // accepted it.
  const auto first = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return first < 0x20 || first == 0x7F;
  // U+0080 to U+009F are encoded as 0xC2 0x80 to 0xC2 0x9F; U+00A0, the no-break space, is 0xC2
  // 0xA0 and stays.
  if (character.size() == 2) return first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
  return character == "\u2028" || character == "\u2029";
}

}  // namespace

std::string_view RefusalCode(Refusal refusal) { return RefusalTexts[static_cast<int>(refusal)].code; }
std::string_view RefusalReason(Refusal refusal) { return RefusalTexts[static_cast<int>(refusal)].reason; }

// The limit counts code points that are kept, not bytes, so no character is cut in half at the
// end. The result can be empty, for instance when the name holds nothing but controls.
std::string CleanName(std::string_view name) {
  std::string clean;
  int characters = 0;
  for (std::size_t at = 0; at < name.size() && characters < MaxNameLength;) {
    const std::size_t length = SequenceLength(name, at);
    if (length == 0) {
      // Skips a single byte and tries again at the next, so a bad byte does not take its
      // neighbours with it: a, 0xFF, b becomes ab.
      ++at;
      continue;
    }
    const std::string_view character = name.substr(at, length);
    at += length;
    if (IsControl(character)) continue;
    clean += character;
    ++characters;
  }
  return clean;
}

std::variant<ClientMessage, ReadFailure> ReadClientMessage(std::string_view text) {
  // Comes first, so that the parser never runs over an oversized text.
  if (text.size() > MaxMessageBytes) return ReadFailure{Refusal::TooLarge};
  const std::optional<JsonValue> json = ReadJson(text);
  if (!json || !json->isObject()) return ReadFailure{Refusal::BadJson};
  const std::optional<std::string> type = json->StringOf("type");
  // A missing type or one that is not a string is a bad value; a string that names no row of
  // TypeNames is an unknown type.
  if (!type) return ReadFailure{Refusal::BadValue};
  const auto named = std::find_if(TypeNames.begin(), TypeNames.end(), [&](const TypeName& t) { return t.name == *type; });
  if (named == TypeNames.end()) return ReadFailure{Refusal::UnknownType};
  ClientMessage message;
  message.type = named->type;
  // A message filled in part is dropped here, so the readers need not undo what they wrote.
  if (!ReadFields(*json, message)) return ReadFailure{Refusal::BadValue};
  return message;
}

}  // namespace ratoba::session
