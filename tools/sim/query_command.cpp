// ratoba-sim query: one question to the rules or the computer player a line, one answer a line.
#include <stdio.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "ai/exchange_choice.h"
#include "ai/exchange_pick.h"
#include "ai/search.h"
#include "core/rules.h"
#include "sim/arguments.h"
#include "sim/commands.h"

namespace ratoba::sim {
namespace {

// Answers questions line by line: a line is split into fields, the first field picks a handler
// from QueryForms, and the handler parses the rest, asks the rules or the planner and writes into
// an Answer. RunQuery sets the shared QueryRules and QuerySeats before it reads the first line,
// since the handlers depend on them. Parsers and handlers return nullptr on success or an error
// text, which then becomes the whole answer. Internal errors are collected per line and appended
// to its answer. Slots count from 1 in the input, the rows and the output.
constexpr int MaxFields = 9;
// Seats count from 0, so this one exists at every table of 3 to 6 seats.
constexpr int SearchedSeat = 1;

// The house rules every answer is given under (--rules); none: the standard game.
LocalRules QueryRules;
// The number of seats (--players), which bounds the hands: the largest deal for the planner's
// questions, the largest row for the table's.
int QuerySeats = DefaultSeats;

// Internal errors reported while one line is answered, in the order reported.
class CollectedErrors final : public ErrorReporter {
 public:
  // Numbers after the thirty-second are dropped, which keeps the index inside the array.
  void ReportInternalError(int number) override {
    if (count_ < static_cast<int>(numbers_.size())) numbers_[count_++] = number;
  }
  int Count() const { return count_; }
  int At(int i) const { return numbers_[i]; }

 private:
  std::array<int, 32> numbers_{};
  int count_ = 0;
};

// One answer line, built in place.
class Answer {
 public:
  void Put(std::string_view text) {
    for (char c : text) PutChar(c);
  }
  void PutInt(int value) {
    char digits[16];
    const int n = std::snprintf(digits, sizeof digits, "%d", value);
    Put(std::string_view(digits, n > 0 ? static_cast<size_t>(n) : 0));
  }
  // Takes a pointer to the first slot to print, hence the data() + 1 of the callers. An empty list
  // becomes "-", so the column is still there; slots 3 and 4 become "3,4".
  void PutSlots(const int* slots, int count) {
    if (count <= 0) return Put("-");
    for (int i = 0; i < count; ++i) {
      if (i > 0) PutChar(',');
      PutInt(slots[i]);
    }
  }
  // Each number is a word of its own: error 7 after a pass reads "pass !7".
  void PutErrors(const CollectedErrors& errors) {
    for (int i = 0; i < errors.Count(); ++i) {
      Put(" !");
      PutInt(errors.At(i));
    }
  }
  // The view points into this object and has no terminating zero, so it must be written by length
  // and while the Answer lives.
  std::string_view Text() const { return {text_.data(), static_cast<size_t>(length_)}; }

 private:
  // Text beyond the 512 characters is cut off without notice.
  void PutChar(char c) {
    if (length_ < static_cast<int>(text_.size())) text_[length_++] = c;
  }
  std::array<char, 512> text_{};
  int length_ = 0;
};

// The views point into the line given to SplitFields and are good only as long as its buffer is
// unchanged.
struct Fields {
  std::array<std::string_view, MaxFields> At{};
  int Count = 0;  // MaxFields + 1 when there were more
};

Fields SplitFields(std::string_view line) {
  Fields fields;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // Without this test, blanks at the end of the line would add an empty field.
    if (i == line.size()) break;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // A tenth field gives Count 10, which no handler accepts. If Count stayed at 9, a full check
    // question would pass with the extra text ignored.
    if (fields.Count == MaxFields) return {fields.At, MaxFields + 1};
    fields.At[fields.Count++] = line.substr(start, i - start);
  }
  return fields;
}

// A decimal integer with an optional minus sign, at most nine digits.
bool ParseInt(std::string_view text, int& value) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  // A lone minus is empty by now and is refused. Nine digits make at most 999999999, which fits a
  // 32-bit int, so neither the loop nor the negation can overflow.
  if (text.empty() || text.size() > 9) return false;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  value = negative ? -v : v;
  return true;
}

// Calls take(entry) for each comma-separated entry; stops at the first failure.
template <typename Take>
const char* ForEachNumber(std::string_view list, Take take) {
  size_t start = 0;
  while (true) {
    const size_t comma = list.find(',', start);
    const std::string_view entry =
        list.substr(start, comma == std::string_view::npos ? list.npos : comma - start);
    int value = 0;
    // An empty entry is not a number, so "3,,5" and "3," both fail. After a trailing comma start
    // equals the list's length, for which substr still gives an empty view.
    if (!ParseInt(entry, value)) return "error: not a number";
    if (const char* why = take(value)) return why;
    if (comma == std::string_view::npos) return nullptr;
    start = comma + 1;
  }
}

struct ParsedHand {
  HandRow Row{};
  int Count = 0;
};

// Fills the row from index 1: "5,0,9" gives Row[1] = 5, Row[2] = 0, Row[3] = 9 and Count 3. On an
// error the hand stays partly filled, and the callers give it up.
const char* ParseHand(std::string_view text, int most, ParsedHand& hand) {
  std::array<bool, JokerCode + 1> held{};
  const char* why = ForEachNumber(text, [&](int code) -> const char* {
    // Must come before held[code], which has room for codes 0 to JokerCode only.
    if (code < 0 || code > JokerCode) return "error: card code outside 0..53";
    if (hand.Count == most) return "error: too many slots in the hand";
    // NoCard may fill several slots, and each still counts towards the size of the hand.
    if (code != NoCard && held[code]) return "error: card held twice";
    held[code] = true;
    hand.Row[++hand.Count] = code;
    return nullptr;
  });
  return why;
}

const char* ParseRaised(std::string_view text, int n, RaisedSlots& raised, int& count) {
  // Caught before the number parser, which refuses a lone minus. count is left alone here and only
  // increased below, so the caller starts it at 0.
  if (text == "-") return nullptr;
  return ForEachNumber(text, [&](int slot) -> const char* {
    if (slot < 1 || slot > n) return "error: slot outside the hand";
    if (raised[slot]) return "error: slot raised twice";
    raised[slot] = true;
    ++count;
    return nullptr;
  });
}

// FK FC FR REV: an empty table, or a play of at least one card with a card as its representative.
const char* ParseField(const Fields& f, int first, FieldState& field) {
  int kind = 0, count = 0, strength = 0, revolution = 0;
  // Reads four fields without looking at f.Count, so the handlers check the field count first.
  if (!ParseInt(f.At[first], kind) || !ParseInt(f.At[first + 1], count) ||
      !ParseInt(f.At[first + 2], strength) || !ParseInt(f.At[first + 3], revolution))
    return "error: not a number";
  if (kind < PlayNone || kind > PlaySequence) return "error: field kind outside 0..2";
  if (count < 0 || count > MaxPlayCards) return "error: field count outside 0..14";
  if (strength < 0 || strength > JokerCode) return "error: card code outside 0..53";
  if (revolution != 0 && revolution != 1) return "error: revolution must be 0 or 1";
  // Only a play needs a count and a card; with kind 0 the two are passed on as given, so "0 3 7 0"
  // is accepted.
  if (kind != PlayNone && (count < 1 || strength < 1)) return "error: a play on the table needs cards";
  field.FieldKind = kind;
  field.FieldCount = count;
  field.FieldStrength = strength;
  field.Revolution = revolution == 1;
  return nullptr;
}

// The request stores the addresses of hand.Row and errors, so both must outlive the planner's call
// that uses it.
SearchRequest SeatRequest(const ParsedHand& hand, const FieldState& field, ErrorReporter& errors) {
  SearchRequest request;
  request.seat = SearchedSeat;
  request.hand = &hand.Row;
  request.dealt = hand.Count;
  request.field = field;
  request.errors = &errors;
  request.rules.rules = QueryRules;
  return request;
}

const char* AnswerChoose(const Fields& f, Answer& out, CollectedErrors& errors) {
  if (f.Count != 6) return "error: wrong field count";
  ParsedHand hand;
  FieldState field;
  if (const char* why = ParseHand(f.At[1], MostDealtOf(QuerySeats), hand)) return why;
  if (const char* why = ParseField(f, 2, field)) return why;
  const PlayOrder play = ChoosePlay(SeatRequest(hand, field, errors));
  // The comma runs Put first and then returns nullptr, which marks the pass as an answer.
  if (play.Kind == PlayNone) return out.Put("pass"), nullptr;
  out.PutInt(play.Kind);
  out.Put(" ");
  out.PutInt(play.Count);
  out.Put(" ");
  out.PutSlots(play.Slots.data() + 1, play.Count);
  return nullptr;
}

const char* AnswerGiveaway(const Fields& f, Answer& out, CollectedErrors& errors) {
  if (f.Count != 3) return "error: wrong field count";
  ParsedHand hand;
  int want = 0;
  if (const char* why = ParseHand(f.At[1], MostDealtOf(QuerySeats), hand)) return why;
  if (!ParseInt(f.At[2], want)) return "error: not a number";
  if (want != 1 && want != 2) return "error: want must be 1 or 2";
  const SlotList chosen = ChooseGiveaway(SeatRequest(hand, FieldState{}, errors), want);
  out.PutSlots(chosen.Slots.data() + 1, chosen.Count);
  return nullptr;
}

// JB LOCK: the jack back in force (0 or 1) and the locked suits (bit s for suit s, 0..15).
const char* ParseRuleState(const Fields& f, int first, FieldState& field) {
  int jackBack = 0, locked = 0;
  if (!ParseInt(f.At[first], jackBack) || !ParseInt(f.At[first + 1], locked)) return "error: not a number";
  if (jackBack != 0 && jackBack != 1) return "error: jack back must be 0 or 1";
  if (locked < 0 || locked > 15) return "error: locked suits outside 0..15";
  // Reads the kind that ParseField stored, so ParseField has to run first.
  if (locked != 0 && field.FieldKind == PlayNone) return "error: a lock needs a play on the table";
  field.JackBack = jackBack == 1;
  // The value 5 locks suits 0 and 2. The range check leaves four bits at most, so the cast loses
  // nothing.
  field.LockedSuits = static_cast<std::uint8_t>(locked);
  return nullptr;
}

// What a house rule alone refused, after "illegal".
std::string_view RefusalWord(RuleRefusal refusal) {
  switch (refusal) {
    case RuleRefusal::Lock:
      return " lock";
    case RuleRefusal::JackBack:
      return " jackback";
    default:
      return "";
  }
}

const char* AnswerCheck(const Fields& f, Answer& out, CollectedErrors& errors) {
  // JB and LOCK come together or not at all, so eight fields are wrong.
  if (f.Count != 7 && f.Count != 9) return "error: wrong field count";
  ParsedHand hand;
  RaisedSlots raised{};
  int selected = 0;
  FieldState field;
  if (const char* why = ParseHand(f.At[1], RowSlotsOf(QuerySeats), hand)) return why;
  if (const char* why = ParseRaised(f.At[2], hand.Count, raised, selected)) return why;
  if (const char* why = ParseField(f, 3, field)) return why;
  if (f.Count == 9)
    if (const char* why = ParseRuleState(f, 7, field)) return why;
  // selected equals the number of slots set in raised, as ParseRaised refuses a slot named twice.
  const SelectionVerdict verdict =
      CheckSelection(hand.Row, hand.Count, raised, selected, field, errors, QueryRules);
  // An illegal selection is a proper answer and not an error, so the result is nullptr and
  // internal errors are still appended.
  if (!verdict.Legal) return out.Put("illegal"), out.Put(RefusalWord(verdict.Refusal)), nullptr;
  out.PutInt(verdict.Order.Kind);
  out.Put(" ");
  out.PutSlots(verdict.Order.Slots.data() + 1, verdict.Order.Count);
  return nullptr;
}

const char* AnswerPick(const Fields& f, Answer& out, CollectedErrors& errors) {
  if (f.Count != 3) return "error: wrong field count";
  ParsedHand hand;
  int amount = 0;
  if (const char* why = ParseHand(f.At[1], RowSlotsOf(QuerySeats), hand)) return why;
  if (!ParseInt(f.At[2], amount)) return "error: not a number";
  if (amount == 0 || amount < -2 || amount > 2) return "error: amount must be -2, -1, 1 or 2";
  const SlotList picked = PickExchangeCards(hand.Row, hand.Count, amount, errors);
  out.PutSlots(picked.Slots.data() + 1, picked.Count);
  return nullptr;
}

// A returned error text must outlast the call, as string literals do.
struct QueryForm {
  std::string_view name;
  const char* (*answer)(const Fields&, Answer&, CollectedErrors&);
};

// A new question needs the array size raised, and MaxFields too if it has more than nine fields,
// its name included.
constexpr std::array<QueryForm, 4> QueryForms{{
    {"choose", AnswerChoose},
    {"giveaway", AnswerGiveaway},
    {"check", AnswerCheck},
    {"pick", AnswerPick},
}};

Answer AnswerLine(std::string_view line) {
  Answer out;
  const Fields fields = SplitFields(line);
  if (fields.Count == 0) return out.Put("error: empty line"), out;
  for (const QueryForm& form : QueryForms) {
    if (fields.At[0] != form.name) continue;
    CollectedErrors errors;
    const char* why = form.answer(fields, out, errors);
    if (why != nullptr) {
      // Starting afresh keeps anything the handler had written out of the error line; collected
      // internal errors are dropped with it.
      Answer failed;
      failed.Put(why);
      return failed;
    }
    out.PutErrors(errors);
    return out;
  }
  out.Put("error: unknown query");
  return out;
}

}  // namespace

int RunQuery(int argc, char** argv) {
  // Options come in pairs, so an odd count fails at once, while no arguments at all keep the
  // defaults.
  bool ok = argc % 2 == 0;
  for (int i = 0; ok && i + 1 < argc; i += 2) {
    const std::string_view arg = argv[i];
    ok = (arg == "--rules" && ParseRules(argv[i + 1], QueryRules)) ||
         (arg == "--players" && ParseSeats(argv[i + 1], QuerySeats));
  }
  if (!ok) {
    std::fputs("usage: ratoba-sim query [--rules LIST] [--players N] < LINES\n", stderr);
    return 2;
  }
  // Static because stdout goes on using the buffer after this function returns, until the program
  // exits. setvbuf must also come before the first output. With full buffering, answers leave when
  // the buffer fills or at the final flush, not line by line.
  static char outBuffer[1 << 16];
  std::setvbuf(stdout, outBuffer, _IOFBF, sizeof outBuffer);
  char* line = nullptr;
  size_t capacity = 0;
  ssize_t length = 0;
  // getline reuses and enlarges one buffer, so views into the previous line end here. Answers hold
  // copies of their text and do not depend on it.
  while ((length = getline(&line, &capacity, stdin)) >= 0) {
    std::string_view text(line, static_cast<size_t>(length));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    const Answer answer = AnswerLine(text);
    std::fwrite(answer.Text().data(), 1, answer.Text().size(), stdout);
    std::fputc('\n', stdout);
  }
  std::free(line);
  // A question that fails does not change the exit status; output that cannot be flushed gives 1.
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace ratoba::sim
