// Shared test fixtures: scripted random sources, hands written as card lists.
#pragma once

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <random>
#include <vector>

#include "core/cards.h"
#include "core/random.h"

namespace ratoba::testing {

// Card codes by suit and rank: S(3) is the three of spades, H, D, C the other suits.
constexpr CardCode S(int rank) { return CardOf(0, rank); }
constexpr CardCode H(int rank) { return CardOf(1, rank); }
constexpr CardCode D(int rank) { return CardOf(2, rank); }
constexpr CardCode C(int rank) { return CardOf(3, rank); }
inline constexpr CardCode Joker = JokerCode;

// A hand row holding the given cards in slots 1, 2, ...
inline HandRow Row(std::initializer_list<CardCode> cards) {
  HandRow row{};
  int slot = 0;
  for (CardCode c : cards) row[++slot] = c;
  return row;
}

// Emits values that make BuildDeck place the queued codes at deck positions 1, 2, ... in order;
// once the queue is empty it falls back to a seeded generator.
class DeckSource final : public UniformSource {
 public:
  explicit DeckSource(unsigned seed = 1) : fallback_(seed) {}
  void QueueDeck(const std::vector<CardCode>& positions) {
    for (CardCode c : positions) queue_.push_back(c);
  }
  // A deck whose draws hand seat s the cards rows[s][1..dealt[s]], seat 0 first.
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

}  // namespace ratoba::testing
