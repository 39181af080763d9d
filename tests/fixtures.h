// Shared test fixtures: cards by rank and suit, hands written as card lists, recorded reports.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/cards.h"
#include "core/errors.h"

namespace ratoba::fixtures {

// Rank 1 ace .. 13 king, suit 0..3.
constexpr CardCode Card(int rank, int suit = 0) { return CardOf(suit, rank); }
inline constexpr CardCode Joker = JokerCode;

// A hand row whose slots 1..n hold the listed cards (0 for an empty slot).
inline HandRow HandOf(std::initializer_list<CardCode> cards) {
  HandRow row{};
  int slot = 0;
  for (CardCode c : cards) row[++slot] = c;
  return row;
}

// Internal error reports, in the order made.
class RecordedErrors final : public ErrorReporter {
 public:
  void ReportInternalError(int number) override { numbers.push_back(number); }
  std::vector<int> numbers;
};

}  // namespace ratoba::fixtures
