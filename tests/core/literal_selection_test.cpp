// CheckSelection against a word-for-word transcription of its steps, on random raised cards.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/rules.h"
#include "fixtures.h"

namespace ratoba {
namespace {

// Here order counts from 0, while the slots of the verdict it is compared with count from 1.
struct Verdict {
  bool legal = false;
  int kind = 0;
  std::vector<int> order;
  std::vector<int> errors;
};

// Collects the raised cards, then settles singles and joker pairs, then groups, then runs. Each
// stage returns, so the next can count on what was ruled out before it. The lists order and pos
// stay parallel: slot and strength of the same card.
Verdict Transcription(const HandRow& hand, int dealt, const RaisedSlots& raised, int selected,
                      const FieldState& f) {
  Verdict v;
  if (selected == 0) return v;
  if (f.FieldKind != 0 && f.FieldCount != selected) return v;
  int jokerSlot = 0;
  std::vector<int> order, pos;
  for (int s = 1; s <= dealt; ++s) {
    if (hand[s] == 0 || !raised[s]) continue;
    if (SuitOf(hand[s]) == 4) {
      jokerSlot = s;
    } else {
      order.push_back(s);
      pos.push_back(StrengthOf(RankOf(hand[s]), f.Revolution));
    }
  }
  // RankOf reads the joker as an ace, since 53 = 4 * 13 + 1, so a lone joker on the table has to
  // be caught by its suit below.
  const int table = StrengthOf(RankOf(f.FieldStrength), f.Revolution);
  auto legal = [&](int kind) {
    v.legal = true;
    v.kind = kind;
    v.order = order;
    return v;
  };
  if (selected == 1) {
    if (jokerSlot) order = {jokerSlot};
    if (f.FieldKind == 0) return legal(1);
    if (f.FieldKind == 1) {
      // When the joker is the single, pos is empty, so jokerSlot must be tested before pos[0] is
      // read.
      if (!jokerSlot && (SuitOf(f.FieldStrength) == 4 || table >= pos[0])) return v;
      return legal(1);
    }
    // A run has at least three cards, so one of a single card on the table is reported as an
    // internal error as well as refused.
    v.errors.push_back(211);
    return v;
  }
  if (selected == 2 && jokerSlot) {
    order.push_back(jokerSlot);
    if (f.FieldKind == 0) return legal(1);
    if (f.FieldKind == 1) return table < pos[0] ? legal(1) : v;
    v.errors.push_back(212);
    return v;
  }
  // At least two ordinary cards are left here, so both positions exist. These two decide between a
  // group and a run.
  if (pos[0] == pos[1]) {
    for (size_t i = 2; i < pos.size(); ++i)
      if (pos[i] != pos[0]) return v;
    if (jokerSlot) order.push_back(jokerSlot);
    if (f.FieldKind == 0) return legal(1);
    if (f.FieldKind == 2) return v;
    return table < pos[0] ? legal(1) : v;
  }
  if (f.FieldKind == 1) return v;
  for (size_t i = 0; i + 1 < pos.size(); ++i)
    for (size_t j = i + 1; j < pos.size(); ++j)
      if (pos[j] < pos[i]) std::swap(pos[i], pos[j]), std::swap(order[i], order[j]);
  if (selected < 3) return v;
  bool used = false;
  // With strengths 3 and 5 the joker goes in as 4 and the walk goes on. With 3 and 6 it also goes
  // in as 4, but 6 does not follow 4 and the joker is spent. A repeated strength fails in the same
  // way.
  for (size_t i = 0; i + 1 < pos.size(); ++i) {
    if (pos[i + 1] == pos[i] + 1) continue;
    if (!jokerSlot || used) return v;
    order.insert(order.begin() + static_cast<long>(i) + 1, jokerSlot);
    pos.insert(pos.begin() + static_cast<long>(i) + 1, pos[i] + 1);
    used = true;
  }
  // A joker that fills no gap extends the run at its top, even above the strongest rank.
  if (jokerSlot && !used) order.push_back(jokerSlot);
  if (f.FieldKind == 0) return legal(2);
  return table < pos[0] ? legal(2) : v;
}

TEST(LiteralSelection, CheckSelectionMatchesTheTranscription) {
  std::mt19937 random(31337);
  int legalCount = 0;
  for (int i = 0; i < 200000; ++i) {
    std::vector<CardCode> deck;
    for (CardCode c = 1; c <= 53; ++c) deck.push_back(c);
    std::shuffle(deck.begin(), deck.end(), random);
    HandRow hand{};
    const int dealt = 1 + static_cast<int>(random() % 16);
    for (int s = 1; s <= dealt; ++s) hand[s] = random() % 6 == 0 ? 0 : deck[s];
    // Few distinct ranks make groups and runs likely: draw from a narrow band now and then.
    if (random() % 2 == 0)
      for (int s = 1; s <= dealt; ++s)
        if (hand[s] != 0 && hand[s] != 53)
          hand[s] = CardOf(static_cast<int>(random() % 4), 3 + static_cast<int>(random() % 5));
    RaisedSlots raised{};
    int selected = 0;
    for (int s = 1; s <= dealt; ++s) {
      raised[s] = hand[s] != 0 && random() % 3 == 0;
      selected += raised[s];
    }
    FieldState f;
    f.Revolution = random() % 2 == 0;
    f.FieldKind = static_cast<int>(random() % 3);
    if (f.FieldKind != 0) {
      // Half the time the count is made to fit, or the count test would end many rounds before the
      // rules are reached.
      f.FieldCount = selected > 0 && random() % 2 == 0 ? selected : 1 + static_cast<int>(random() % 5);
      f.FieldStrength = 1 + static_cast<int>(random() % 53);
    }
    // Cards may repeat after the band draw; the check does not rely on distinct cards.
    fixtures::RecordedErrors errors;
    const SelectionVerdict got = CheckSelection(hand, dealt, raised, selected, f, errors);
    const Verdict want = Transcription(hand, dealt, raised, selected, f);
    ASSERT_EQ(got.Legal, want.legal) << i;
    ASSERT_EQ(errors.numbers, want.errors) << i;
    if (!want.legal) continue;
    ++legalCount;
    ASSERT_EQ(got.Order.Kind, want.kind) << i;
    ASSERT_EQ(got.Order.Count, static_cast<int>(want.order.size())) << i;
    for (int e = 1; e <= got.Order.Count; ++e) ASSERT_EQ(got.Order.Slots[e], want.order[e - 1]) << i;
  }
  // Two checks that refuse everything would also agree, so enough rounds must have been legal.
  EXPECT_GT(legalCount, 10000);
}

}  // namespace
}  // namespace ratoba
