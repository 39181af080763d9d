/*
 * Turns a table's update into the reply of a seat that plays by fixed rules, and a client message
 * into JSON text. BotAnswer finds the view and its question in the update, gives up unless the
 * question is for its seat, and copies the update's turn into the reply, which ties the reply to
 * that question. ClientMessageText writes the fields that ReadClientMessage looks for in a message
 * of that type. Nothing is kept between calls.
 */
#include "session/bot_player.h"

#include <vector>

#include "core/rule_table.h"

namespace ratoba::session {
namespace {

// A null list gives no cards, and items that are not whole numbers are skipped; the rest keep
// their order, on which the choice of the first cards rests.
std::vector<CardCode> CardsOf(const JsonValue* list) {
  std::vector<CardCode> cards;
  if (list != nullptr)
    for (const JsonValue& item : list->items())
      if (item.isWholeNumber()) cards.push_back(static_cast<CardCode>(item.number()));
  return cards;
}

int PlayersSeated(const JsonValue& view) {
  int players = 0;
  if (const JsonValue* seats = view.Find("seats"))
    for (const JsonValue& seat : seats->items())
      if (const JsonValue* human = seat.Find("human"); human != nullptr && human->boolean()) ++players;
  return players;
}

}  // namespace

std::optional<ClientMessage> BotAnswer(const JsonValue& update, Seat seat, int players) {
  const JsonValue* view = update.Find("view");
  const JsonValue* waiting = view != nullptr ? view->Find("waiting") : nullptr;
  const auto turn = update.IntegerIn("turn", 0, 1LL << 50);
  // An absent or out-of-range seat gives an empty optional, which never equals the seat, so such
  // an update gets no answer.
  if (waiting == nullptr || !turn || waiting->IntegerIn("seat", 0, MaxSeats - 1) != seat) return std::nullopt;
  const std::string kind = waiting->StringOf("kind").value_or("");
  const std::vector<CardCode> own = CardsOf(view->Find("cards"));
  ClientMessage answer;
  answer.turn = *turn;
  if (kind == "start") {
    if (PlayersSeated(*view) < players) return std::nullopt;
    answer.type = MessageType::Start;
  } else if (kind == "continue") {
    answer.type = MessageType::Continue;
  } else if (kind == "discard") {
    answer.type = MessageType::Pass;
  } else if (kind == "exchange") {
    // A count that is absent or neither 1 nor 2 is taken as 1; the size check that follows keeps
    // begin() + want inside the row.
    const auto want = static_cast<std::size_t>(waiting->IntegerIn("count", 1, 2).value_or(1));
    if (own.size() < want) return std::nullopt;
    answer.type = MessageType::Exchange;
    answer.cards.assign(own.begin(), own.begin() + static_cast<long>(want));
  } else if (kind == "play") {
    const JsonValue* table = view->Find("table");
    const bool empty = table != nullptr && table->IntegerIn("kind", 0, 2) == 0;
    // front() needs a card, so an empty row passes; so does a view without a table, since empty is
    // then false.
    answer.type = empty && !own.empty() ? MessageType::Play : MessageType::Pass;
    if (answer.type == MessageType::Play) answer.cards = {own.front()};
  } else {
    return std::nullopt;
  }
  return answer;
}

std::string ClientMessageText(const ClientMessage& message) {
  // Indexed by the value of MessageType, so the names must stand in the enum's order.
  static constexpr const char* Names[] = {"join", "create", "start",    "play", "pass",
                                          "exchange", "discard", "continue", "stop", "leave"};
  JsonWriter out;
  out.BeginObject().Text("type", Names[static_cast<int>(message.type)]);
  switch (message.type) {
    case MessageType::Join:
    case MessageType::Create:
      out.Number("protocol", message.protocol);
      if (!message.name.empty()) out.Text("name", message.name);
      if (!message.code.empty()) out.Text("code", message.code);
      if (!message.token.empty()) out.Text("token", message.token);
      if (message.type == MessageType::Create) {
        const TableSettings& s = message.settings;
        out.BeginObjectAt("settings").Number("seats", s.seats).Bool("joker", s.joker).Bool("decay", s.decay);
        out.Number("strength", s.strength).Number("turnLimit", s.turnLimit).Number("hands", s.hands);
        out.BeginArray("rules");
        // Rules that are off are left out: ReadRules switches on the keys it finds and leaves the
        // others alone.
        for (int r = 0; r < LocalRuleCount; ++r)
          if (s.rules.has(static_cast<LocalRule>(r))) out.ItemText(RowOf(RuleAt(r)).key);
        out.EndArray().EndObject();
      }
      break;
    case MessageType::Start:
    case MessageType::Leave:
      break;
    default:
      out.Number("turn", message.turn);
      if (message.type == MessageType::Play || message.type == MessageType::Exchange ||
          message.type == MessageType::Discard) {
        out.BeginArray("cards");
        for (CardCode card : message.cards) out.Item(card);
        out.EndArray();
      }
  }
  out.EndObject();
  return out.Take();
}

}  // namespace ratoba::session
