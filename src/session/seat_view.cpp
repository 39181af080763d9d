/*
 * Turns what one seat may know of the game into the JSON member "view" of its update.
 * WriteSeatView asks the game once for the viewer's knowledge, and the helpers write from that,
 * from the game's player records and from the table's public state into the object the caller has
 * open. While exchangeSettled is false, the phase reads as the exchange and the cards coming to
 * the viewer are held back.
 */
#include "session/seat_view.h"

#include "core/rule_table.h"

namespace ratoba::session {
namespace {

// The first test that holds wins. A table that ended after play is still marked started, so over
// has to be asked first; one that closed before its start reads "over" as well.
std::string_view PhaseName(const Game& game, const PublicTable& table) {
  if (table.over) return "over";
  if (!table.started) return "waiting";
  if (!table.exchangeSettled) return "exchange";  // from the deal until the cards have changed hands
  switch (game.phase()) {
    case Phase::Exchange:
      return "exchange";
    case Phase::Play:
      return "play";
    default:
      return "between";
  }
}

// With count 0 the pointer is never read, so null is allowed and gives an empty array.
void WriteCards(JsonWriter& out, std::string_view key, const CardCode* cards, int count) {
  out.BeginArray(key);
  for (int i = 0; i < count; ++i) out.Item(cards[i]);
  out.EndArray();
}

// The viewer's own row. In the exchange its row holds only what it was dealt and keeps; the cards
// it receives are its own once the exchange is over.
void WriteOwnCards(JsonWriter& out, const SeatKnowledge& k, const PublicTable& table) {
  // Until the exchange is settled the scan stops at the last dealt slot: with 13 dealt, a card in
  // slot 14 is not shown yet. Empty slots are skipped.
  const int last = table.exchangeSettled ? MaxHandSlots : k.dealt;
  out.BeginArray("cards");
  for (int slot = 1; slot <= last; ++slot)
    if (k.hand[slot] != NoCard) out.Item(k.hand[slot]);
  out.EndArray();
}

// The play lying on the table: the last play of the log while the table holds one.
void WriteTablePlay(JsonWriter& out, const SeatKnowledge& k) {
  out.BeginObjectAt("table").Number("kind", k.field.FieldKind);
  const TurnRecord* last = nullptr;
  if (k.field.FieldKind != PlayNone && k.turns != nullptr)
    for (int t = k.turns->turnCount - 1; t >= 0 && last == nullptr; --t)
      if (!k.turns->turns[t].passed) last = &k.turns->turns[t];
  // The search ran backwards and stepped over passes: after a play and two passes it stops at the
  // third turn from the end. firstCard and count then cut that play out of the log's one list of
  // played cards.
  if (last != nullptr) {
    out.Number("seat", last->seat);
    WriteCards(out, "cards", k.log.played.data() + last->firstCard, last->count);
  } else {
    // An empty table keeps the member "cards", but has no "seat".
    WriteCards(out, "cards", nullptr, 0);
  }
  out.Bool("revolution", k.field.Revolution).Bool("jackBack", k.field.JackBack);
  out.Number("lock", k.field.LockedSuits).Number("direction", k.direction);
  out.EndObject();
}

void WriteExchange(JsonWriter& out, const SeatKnowledge& k, const PublicTable& table) {
  out.BeginObjectAt("exchange").Number("partner", k.partner);
  WriteCards(out, "given", k.given.data(), k.givenCount);
  WriteCards(out, "received", k.received.data(), table.exchangeSettled ? k.receivedCount : 0);
  out.EndObject();
}

void WriteSeats(JsonWriter& out, const Game& game, const SeatKnowledge& k, const PublicTable& table) {
  out.BeginArray("seats");
  for (Seat s = 0; s < k.seats; ++s) {
    const SeatInfo& info = table.seats[s];
    const PlayerRecord& player = game.players()[s];
    out.BeginObject().Text("name", info.name).Bool("human", info.human).Bool("connected", info.connected);
    out.Bool("host", info.host).Number("title", player.Title).Number("points", player.Points);
    out.Number("count", k.cardsLeft[s]).Number("place", k.places[s]);
    // Place 0 means the seat has none yet, and the member is left out.
    if (k.places[s] != 0) out.Number("nextTitle", k.outTitles[s]);
    out.EndObject();
  }
  out.EndArray();
}

void WriteSettings(JsonWriter& out, const TableSettings& settings) {
  out.BeginObjectAt("settings").Number("seats", settings.seats).Bool("joker", settings.joker);
  out.Bool("decay", settings.decay).Number("strength", settings.strength);
  out.Number("turnLimit", settings.turnLimit).Number("hands", settings.hands);
  out.BeginArray("rules");
  for (const LocalRuleRow& row : texts::LocalRuleRows)
    if (settings.rules.has(row.rule)) out.ItemText(row.key);
  out.EndArray().EndObject();
}

}  // namespace

void WriteSeatView(JsonWriter& out, const Game& game, Seat viewer, const PublicTable& table) {
  const SeatKnowledge k = game.knowledgeOf(viewer);
  out.BeginObjectAt("view").Number("seat", viewer).Text("phase", PhaseName(game, table));
  out.Number("hand", game.handNumber()).Number("current", game.currentSeat());
  WriteSeats(out, game, k, table);
  WriteOwnCards(out, k, table);
  WriteTablePlay(out, k);
  WriteCards(out, "played", k.log.played.data(), k.log.playedCount);
  out.BeginArray("discarded");
  // The discards are a set of bits, so they come out by rising card code, not in the order they
  // were discarded.
  for (CardCode card = 1; card <= JokerCode; ++card)
    if ((k.discarded & CardBit(card)) != 0) out.Item(card);
  out.EndArray();
  WriteExchange(out, k, table);
  out.BeginObjectAt("waiting");
  // With nothing to wait for, the object "waiting" is still written, but empty.
  if (table.waiting.seat >= 0)
    out.Number("seat", table.waiting.seat).Text("kind", table.waiting.kind).Number("count", table.waiting.count);
  out.EndObject();
  WriteSettings(out, table.settings);
  out.EndObject();
}

}  // namespace ratoba::session
