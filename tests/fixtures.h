// Shared test fixtures: cards by rank and suit, hands written as card lists, recorded reports,
// and a random source that deals chosen cards.
#pragma once

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <vector>

#include "core/cards.h"
#include "core/errors.h"
#include "core/field.h"
#include "core/random.h"
#include "core/slot_list.h"

namespace ratoba::fixtures {

// Rank 1 ace .. 13 king, suit 0..3.
constexpr CardCode Card(int rank, int suit = 0) { return CardOf(suit, rank); }
inline constexpr CardCode Joker = JokerCode;
// By suit: S(3) is the three of spades; H, D, C the hearts, diamonds and clubs.
constexpr CardCode S(int rank) { return CardOf(0, rank); }
constexpr CardCode H(int rank) { return CardOf(1, rank); }
constexpr CardCode D(int rank) { return CardOf(2, rank); }
constexpr CardCode C(int rank) { return CardOf(3, rank); }

// A hand row whose slots 1..n hold the listed cards (0 for an empty slot).
inline HandRow HandOf(std::initializer_list<CardCode> cards) {
  HandRow row{};
  int slot = 0;
  for (CardCode c : cards) row[++slot] = c;
  return row;
}

// The play on the table: kind, number of cards, representative card, and the revolution flag.
inline FieldState OnTable(int kind, int count, CardCode representative, bool revolution = false) {
  FieldState field;
  field.FieldKind = kind;
  field.FieldCount = count;
  field.FieldStrength = representative;
  field.Revolution = revolution;
  return field;
}

// Internal error reports, in the order made.
class RecordedErrors final : public ErrorReporter {
 public:
  void ReportInternalError(int number) override { numbers.push_back(number); }
  std::vector<int> numbers;
};

// Emits values that make BuildDeck place the queued codes at deck positions 1, 2, ... in order;
// once the queue is empty it falls back to a seeded generator.
class DeckSource final : public UniformSource {
 public:
  explicit DeckSource(unsigned seed = 1) : fallback_(seed) {}
  void QueueDeck(const std::vector<CardCode>& positions) {
    for (CardCode c : positions) queue_.push_back(c);
  }
  // A deck whose draws hand out the rows' cards in order, seat 0 first.
  void QueueDeal(const std::vector<std::vector<CardCode>>& rows) {
    std::vector<CardCode> drawOrder;
    for (const auto& row : rows) drawOrder.insert(drawOrder.end(), row.begin(), row.end());
    std::reverse(drawOrder.begin(), drawOrder.end());  // the deck is drawn from its last position
    QueueDeck(drawOrder);
  }
  float NextUniform() override {
    if (queue_.empty()) return fallback_.NextUniform();
    const CardCode c = queue_.front();
    queue_.pop_front();
    return (static_cast<float>(c) - 0.5f) / 53.0f;
  }

 private:
  std::deque<CardCode> queue_;
  MersenneSource fallback_;
};

// The ranks of a play, sorted, the joker as 14: what tells two plays apart.
inline std::vector<int> RanksOf(const HandRow& hand, const PlayOrder& play) {
  std::vector<int> ranks;
  for (int e = 1; e <= play.Count; ++e) {
    const CardCode c = hand[play.Slots[e]];
    ranks.push_back(IsJoker(c) ? 14 : RankOf(c));
  }
  std::sort(ranks.begin(), ranks.end());
  return ranks;
}

}  // namespace ratoba::fixtures
