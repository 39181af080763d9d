#include "store/numbers.h"

#include <algorithm>
#include <climits>

namespace ratoba {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits accumulate only up to this bound, which is past the 32-bit range, so nothing overflows.
constexpr long long Saturation = 1LL << 40;

struct Decimal {
  long long Whole = 0;      // integer part, saturated
  bool HalfOrMore = false;  // first fraction digit is 5..9
  bool AboveHalf = false;   // fraction is more than one half
};

// Reads digits and at most one decimal point starting at text[i].
Decimal ReadDecimalDigits(std::string_view text, std::size_t i) {
  Decimal d;
  for (; i < text.size() && IsDigit(text[i]); ++i)
    d.Whole = std::min(Saturation, d.Whole * 10 + (text[i] - '0'));
  if (i >= text.size() || text[i] != '.') return d;
  ++i;
  if (i >= text.size() || !IsDigit(text[i])) return d;
  const int first = text[i] - '0';
  d.HalfOrMore = first >= 5;
  d.AboveHalf = first > 5;
  for (++i; i < text.size() && IsDigit(text[i]); ++i) {
    if (first == 5 && text[i] != '0') d.AboveHalf = true;
  }
  return d;
}

long long RoundHalfEven(const Decimal& d) {
  const bool tie = d.HalfOrMore && !d.AboveHalf;
  const bool up = d.AboveHalf || (tie && d.Whole % 2 == 1);
  return d.Whole + (up ? 1 : 0);
}

}  // namespace

int ReadRoundedNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  const long long magnitude = RoundHalfEven(ReadDecimalDigits(text, i));
  const long long value = negative ? -magnitude : magnitude;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void SplitNumbers(std::string_view text, std::span<int> list) {
  std::fill(list.begin(), list.end(), 0);
  for (int& element : list) {
    if (text.empty()) return;
    const auto comma = text.find(',');
    element = ReadRoundedNumber(text.substr(0, comma));
    if (comma == std::string_view::npos) return;
    text.remove_prefix(comma + 1);
  }
}

std::string JoinNumbers(std::span<const int> list, int count) {
  const auto n = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(list.size())));
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) out += ',';
    out += std::to_string(list[i]);
  }
  return out;
}

}  // namespace ratoba
