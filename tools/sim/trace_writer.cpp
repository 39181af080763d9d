/*
 * Turns each game event into one line of JSON, adds it to a running signature and writes it out
 * when there is a file. An event method opens its line with Begin, appends fields through the
 * chained helpers and ends in Sign, which closes the object, hashes it and passes it to Write.
 * Game has to be called before the events, because it sets the seat count that later lines depend
 * on; its own line goes straight to Write, unsigned. A failed write does not interrupt anything:
 * the first error is kept until Finish returns it.
 */
#include "sim/trace_writer.h"

#include <charconv>
#include <cstring>

#include "core/rule_table.h"

namespace ratoba::sim {

// Every line is built in one buffer kept from line to line, so that signing a game's events
// (which simulate does whether or not it writes them) allocates nothing once the buffer has grown.
void TraceWriter::Grow(std::size_t bytes) { line_.resize(2 * (length_ + bytes)); }

// Bytes are copied as they are, with no JSON escaping. The text must not point into line_, since
// Room may move the buffer.
TraceWriter& TraceWriter::Text(std::string_view text) {
  std::memcpy(Room(text.size()), text.data(), text.size());
  length_ += text.size();
  return *this;
}

// Twenty characters hold the longest value, -9223372036854775808 with its sign, so to_chars cannot
// run out of room. Only the characters really used are added to length_.
TraceWriter& TraceWriter::Number(long long value) {
  constexpr std::size_t MostDigits = 20;
  char* at = Room(MostDigits);
  length_ += static_cast<std::size_t>(std::to_chars(at, at + MostDigits, value).ptr - at);
  return *this;
}

// Both ends are included, and a range with to below from gives "[]". Slot lists are read from
// index 1, so one with Count 0 is List(slots, 1, 0) and comes out empty.
template <class Range>
TraceWriter& TraceWriter::List(const Range& values, int from, int to) {
  Text("[");
  for (int i = from; i <= to; ++i) {
    if (i > from) Text(",");
    Number(values[i]);
  }
  return Text("]");
}

TraceWriter& TraceWriter::Bool(bool value) { return Text(value ? "true" : "false"); }

// Writes two fields of the open object: kind, count and strength as a list, then the revolution
// flag as 1 or 0, not as true or false.
TraceWriter& TraceWriter::Field(const FieldState& field) {
  Text("\"field\":[").Number(field.FieldKind).Text(",").Number(field.FieldCount).Text(",");
  return Number(field.FieldStrength).Text("],\"rev\":").Text(field.Revolution ? "1" : "0");
}

TraceWriter& TraceWriter::SeatField(int seat) { return Text("\"seat\":").Number(seat); }

// One field of the seats' records, as a list.
TraceWriter& TraceWriter::EachSeat(const Players& players, int PlayerRecord::*field) {
  // Gathered into an array first because List indexes plain values. Only the first seats_ entries
  // are written.
  std::array<int, MaxSeats> values{};
  for (int s = 0; s < seats_; ++s) values[s] = players[s].*field;
  return List(values, 0, seats_ - 1);
}

// Setting length_ to 0 drops the previous line but keeps the buffer's size. The object is left
// open for the caller to add fields, each with its own leading comma.
TraceWriter& TraceWriter::Begin(std::string_view event) {
  length_ = 0;
  return Text("{\"e\":\"").Text(event).Text("\"");
}

void TraceWriter::Write() {
  if (out_ == nullptr) return;
  Text("\n");
  // Only the first failure's error is kept; later lines are still tried.
  if (std::fwrite(line_.data(), 1, length_, out_) != length_ && writeError_ == 0) writeError_ = ErrorNumber();
}

// Flushing brings out errors that fwrite could not show while the bytes sat in the stream's
// buffer. The file stays open, and closing it is up to its owner.
int TraceWriter::Finish() {
  if (out_ != nullptr && std::fflush(out_) != 0 && writeError_ == 0) writeError_ = ErrorNumber();
  return writeError_;
}

// The hash is taken before Write, which appends a line end to the buffer only when there is a
// file. Adding "\n" to the signature separately makes it the same with and without a trace file.
void TraceWriter::Sign() {
  Text("}");
  signature_.Add(std::string_view(line_.data(), length_));
  signature_.Add("\n");
  Write();
}

void TraceWriter::Game(unsigned seed, int hands, bool joker, bool decay,
                       const std::array<int, MaxSeats>& strength, LocalRules rules, int seats) {
  seats_ = seats;
  Begin("game").Text(",\"seed\":").Number(seed).Text(",\"hands\":").Number(hands);
  Text(",\"joker\":").Bool(joker).Text(",\"decay\":").Bool(decay);
  if (seats != DefaultSeats) Text(",\"players\":").Number(seats);
  Text(",\"strength\":").List(strength, 0, seats - 1);
  if (!rules.none()) {
    Text(",\"rules\":[");
    bool first = true;
    // Walking the table, not the set, fixes the order of the keys however the rules were given.
    // first leaves the comma off the first key, so two rules a and b give ["a","b"].
    for (const LocalRuleRow& row : texts::LocalRuleRows) {
      if (!rules.has(row.rule)) continue;
      Text(first ? "\"" : ",\"").Text(row.key).Text("\"");
      first = false;
    }
    Text("]");
  }
  Text("}");
  Write();
}

void TraceWriter::OnDeal(int handNumber, const Players& players, const Hands& hands, ratoba::Seat leader) {
  Begin("deal")
      .Text(",\"hand\":")
      .Number(handNumber)
      .Text(",\"titles\":")
      .EachSeat(players, &PlayerRecord::Title);
  Text(",\"points\":").EachSeat(players, &PlayerRecord::Points).Text(",\"leader\":").Number(leader);
  Text(",\"hands\":[");
  for (int s = 0; s < seats_; ++s) {
    if (s > 0) Text(",");
    // A deal lists the whole row for this number of seats, while the pick, giveaway, play and pass
    // lines stop at the dealt count they are given.
    List(hands[s], 1, RowSlotsOf(seats_));
  }
  Text("]");
  Sign();
}

void TraceWriter::OnPick(ratoba::Seat seat, const HandRow& hand, int dealt, int amount,
                         const SlotList& slots) {
  Begin("pick").Text(",").SeatField(seat).Text(",\"hand\":").List(hand, 1, dealt);
  Text(",\"amount\":").Number(amount).Text(",\"slots\":").List(slots.Slots, 1, slots.Count);
  Sign();
}

void TraceWriter::Giveaway(ratoba::Seat seat, const HandRow& hand, int dealt, int want,
                           const SlotList& slots) {
  Begin("giveaway").Text(",").SeatField(seat).Text(",\"hand\":").List(hand, 1, dealt);
  Text(",\"want\":").Number(want).Text(",\"slots\":").List(slots.Slots, 1, slots.Count);
  Sign();
}

void TraceWriter::OnSwap(const SlotList& slots) {
  Begin("swap").Text(",\"slots\":").List(slots.Slots, 1, slots.Count);
  Sign();
}

void TraceWriter::OnPlay(ratoba::Seat seat, const HandRow& before, int dealt, const FieldState& field,
                         const PlayOrder& play) {
  // The hand is listed as it was before the play, so the slots at the end of the line can be
  // looked up in it.
  Begin("play").Text(",").SeatField(seat).Text(",\"hand\":").List(before, 1, dealt).Text(",").Field(field);
  Text(",\"kind\":").Number(play.Kind).Text(",\"count\":").Number(play.Count);
  Text(",\"slots\":").List(play.Slots, 1, play.Count);
  Sign();
}

void TraceWriter::OnPass(ratoba::Seat seat, const HandRow& hand, int dealt, const FieldState& field) {
  Begin("pass").Text(",").SeatField(seat).Text(",\"hand\":").List(hand, 1, dealt).Text(",").Field(field);
  Sign();
}

void TraceWriter::OnClear() {
  Begin("clear");
  Sign();
}

void TraceWriter::OnOut(ratoba::Seat seat, int place) {
  Begin("out").Text(",").SeatField(seat).Text(",\"place\":").Number(place);
  Sign();
}

void TraceWriter::OnEnd(const Players& players) {
  Begin("end").Text(",\"next\":").EachSeat(players, &PlayerRecord::NextTitle);
  Text(",\"points\":").EachSeat(players, &PlayerRecord::Points);
  Sign();
}

void TraceWriter::OnCut(ratoba::Seat seat) {
  Begin("cut").Text(",").SeatField(seat);
  Sign();
}

void TraceWriter::OnSpadeThree(ratoba::Seat seat) {
  Begin("spade3").Text(",").SeatField(seat);
  Sign();
}

void TraceWriter::OnJackBack(bool on) {
  Begin("jackback").Text(",\"on\":").Bool(on);
  Sign();
}

void TraceWriter::OnLock(std::uint8_t suits) {
  std::array<int, 4> list{};
  int count = 0;
  // Bit n stands for suit n, and bits above 3 are ignored. A mask of 5 (binary 0101) fills list
  // with 0 and 2 and is written as [0,2]; a mask of 0 gives [].
  for (int suit = 0; suit < 4; ++suit)
    if ((suits & (1u << suit)) != 0) list[count++] = suit;
  Begin("lock").Text(",\"suits\":").List(list, 0, count - 1);
  Sign();
}

void TraceWriter::OnSkip(ratoba::Seat seat, std::span<const ratoba::Seat> skipped) {
  // The size is made an int before 1 is taken off, so an empty span gives -1 and an empty list;
  // unsigned arithmetic would wrap round to a huge index.
  Begin("skip")
      .Text(",")
      .SeatField(seat)
      .Text(",\"skipped\":")
      .List(skipped, 0, static_cast<int>(skipped.size()) - 1);
  Sign();
}

void TraceWriter::OnDirection(int direction) {
  Begin("direction").Text(",\"dir\":").Number(direction);
  Sign();
}

void TraceWriter::OnDiscardDue(ratoba::Seat seat, int most) {
  Begin("discarddue").Text(",").SeatField(seat).Text(",\"most\":").Number(most);
  Sign();
}

void TraceWriter::OnDiscard(ratoba::Seat seat, std::span<const CardCode> cards) {
  Begin("discard")
      .Text(",")
      .SeatField(seat)
      .Text(",\"cards\":")
      .List(cards, 0, static_cast<int>(cards.size()) - 1);
  Sign();
}

void TraceWriter::OnFoul(ratoba::Seat seat, int title) {
  Begin("foul").Text(",").SeatField(seat).Text(",\"title\":").Number(title);
  Sign();
}

void TraceWriter::OnUpheaval(ratoba::Seat lowest, ratoba::Seat top) {
  Begin("upheaval").Text(",\"lowest\":").Number(lowest).Text(",\"top\":").Number(top);
  Sign();
}

// Not one of the observer's events, but signed like them, so two runs that differ only in their
// errors get different lines to hash.
void TraceWriter::Error(int number) {
  Begin("error").Text(",\"n\":").Number(number);
  Sign();
}

}  // namespace ratoba::sim
