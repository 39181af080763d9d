#include "sim/trace_writer.h"

#include <array>

namespace ratoba::sim {

namespace {

template <class Range>
std::string List(const Range& values, int from, int to) {
  std::string text = "[";
  for (int i = from; i <= to; ++i) {
    if (i > from) text += ',';
    text += std::to_string(values[i]);
  }
  return text + "]";
}

std::string Row(const HandRow& hand, int dealt) { return List(hand, 1, dealt); }
std::string Slots(const SlotList& slots) { return List(slots.Slots, 1, slots.Count); }
std::string Bool(bool value) { return value ? "true" : "false"; }

std::string Field(const FieldState& field) {
  return "\"field\":[" + std::to_string(field.FieldKind) + "," + std::to_string(field.FieldCount) + "," +
         std::to_string(field.FieldStrength) + "],\"rev\":" + (field.Revolution ? "1" : "0");
}

std::string Seat(int seat) { return "\"seat\":" + std::to_string(seat); }

// One field of the four seats' records, as a list.
std::string EachSeat(const Players& players, int PlayerRecord::*field) {
  std::array<int, SeatCount> values{};
  for (int s = 0; s < SeatCount; ++s) values[s] = players[s].*field;
  return List(values, 0, SeatCount - 1);
}

}  // namespace

void TraceWriter::Write(const std::string& text) {
  if (out_ == nullptr) return;
  std::fputs(text.c_str(), out_);
  std::fputc('\n', out_);
}

void TraceWriter::Line(const std::string& text) {
  signature_.Add(text);
  signature_.Add("\n");
  Write(text);
}

void TraceWriter::Game(unsigned seed, int hands, bool joker, bool decay,
                       const std::array<int, SeatCount>& strength) {
  Write("{\"e\":\"game\",\"seed\":" + std::to_string(seed) + ",\"hands\":" + std::to_string(hands) +
        ",\"joker\":" + Bool(joker) + ",\"decay\":" + Bool(decay) + ",\"strength\":" +
        List(strength, 0, SeatCount - 1) + "}");
}

void TraceWriter::OnDeal(int handNumber, const Players& players, const Hands& hands, ratoba::Seat leader) {
  std::string rows = "[";
  for (int s = 0; s < SeatCount; ++s) rows += (s ? "," : "") + List(hands[s], 1, HandSlots);
  Line("{\"e\":\"deal\",\"hand\":" + std::to_string(handNumber) + ",\"titles\":" +
       EachSeat(players, &PlayerRecord::Title) + ",\"points\":" + EachSeat(players, &PlayerRecord::Points) +
       ",\"leader\":" + std::to_string(leader) + ",\"hands\":" + rows + "]}");
}

void TraceWriter::OnPick(ratoba::Seat seat, const HandRow& hand, int dealt, int amount,
                         const SlotList& slots) {
  Line("{\"e\":\"pick\"," + Seat(seat) + ",\"hand\":" + Row(hand, dealt) +
       ",\"amount\":" + std::to_string(amount) + ",\"slots\":" + Slots(slots) + "}");
}

void TraceWriter::Giveaway(ratoba::Seat seat, const HandRow& hand, int dealt, int want,
                           const SlotList& slots) {
  Line("{\"e\":\"giveaway\"," + Seat(seat) + ",\"hand\":" + Row(hand, dealt) +
       ",\"want\":" + std::to_string(want) + ",\"slots\":" + Slots(slots) + "}");
}

void TraceWriter::OnSwap(const SlotList& slots) { Line("{\"e\":\"swap\",\"slots\":" + Slots(slots) + "}"); }

void TraceWriter::OnPlay(ratoba::Seat seat, const HandRow& before, int dealt, const FieldState& field,
                         const PlayOrder& play) {
  Line("{\"e\":\"play\"," + Seat(seat) + ",\"hand\":" + Row(before, dealt) + "," + Field(field) +
       ",\"kind\":" + std::to_string(play.Kind) + ",\"count\":" + std::to_string(play.Count) +
       ",\"slots\":" + List(play.Slots, 1, play.Count) + "}");
}

void TraceWriter::OnPass(ratoba::Seat seat, const HandRow& hand, int dealt, const FieldState& field) {
  Line("{\"e\":\"pass\"," + Seat(seat) + ",\"hand\":" + Row(hand, dealt) + "," + Field(field) + "}");
}

void TraceWriter::OnClear() { Line("{\"e\":\"clear\"}"); }

void TraceWriter::OnOut(ratoba::Seat seat, int place) {
  Line("{\"e\":\"out\"," + Seat(seat) + ",\"place\":" + std::to_string(place) + "}");
}

void TraceWriter::OnEnd(const Players& players) {
  Line("{\"e\":\"end\",\"next\":" + EachSeat(players, &PlayerRecord::NextTitle) +
       ",\"points\":" + EachSeat(players, &PlayerRecord::Points) + "}");
}

void TraceWriter::Error(int number) { Line("{\"e\":\"error\",\"n\":" + std::to_string(number) + "}"); }

}  // namespace ratoba::sim
