// The real search against a word-for-word transcription of its rules, on many random positions:
// the same move, the same exchange choice, the same complete plans in the same order.
#include "literal_search.h"

#include <gtest/gtest.h>

#include <random>

#include "ai/exchange_choice.h"
#include "ai/search.h"
#include "fixtures.h"

namespace ratoba {
namespace {

// Draws random positions, puts the same one to ChoosePlay or ChooseGiveaway and to
// literal::Search, and requires equal answers. WatchedRequest turns the analysis on and attaches
// an error recorder and a LevelRecorder, which notes the leaf level of each plan shown to it.
// Those levels are compared with leafLevels, so a difference in the plans visited can fail a test
// even when the chosen cards agree.
class LevelRecorder final : public ProofHook {
 public:
  bool ShowPlan(int, int leafLevel, const Plan&, const HandRow&) override {
    levels.push_back(leafLevel);
    return true;
  }
  std::vector<int> levels;
};

struct Position {
  HandRow hand{};
  int dealt = 0;
  FieldState field;
};

// A seat's row of 1..14 slots, some of them already played (0), from a deck with or without the joker.
Position RandomPosition(std::mt19937& random) {
  Position p;
  std::vector<CardCode> deck;
  const bool joker = random() % 2 == 0;
  for (CardCode c = 1; c <= (joker ? 53 : 52); ++c) deck.push_back(c);
  std::shuffle(deck.begin(), deck.end(), random);
  p.dealt = 1 + static_cast<int>(random() % 14);
  // Slots draw from deck[1] upwards, which keeps deck[0] free: if every slot comes out empty, the
  // fallback below can use it and the row still holds one card.
  for (int s = 1; s <= p.dealt; ++s) p.hand[s] = random() % 4 == 0 ? 0 : deck[s];
  if (std::all_of(p.hand.begin() + 1, p.hand.begin() + 1 + p.dealt, [](CardCode c) { return c == 0; }))
    p.hand[1] = deck[0];
  p.field.Revolution = random() % 3 == 0;
  p.field.FieldKind = static_cast<int>(random() % 3);
  if (p.field.FieldKind != PlayNone) {
    p.field.FieldCount = p.field.FieldKind == PlayGroup ? 1 + static_cast<int>(random() % 4)
                                                        : 3 + static_cast<int>(random() % 5);
    // The strength can be 53, the joker, even when the deck was built without it or the table
    // holds a sequence.
    p.field.FieldStrength = 1 + static_cast<int>(random() % 53);
  }
  return p;
}

// A search of the position with the analysis on, its reports and plans recorded.
SearchRequest WatchedRequest(const Position& p, int seat, ErrorReporter& errors, ProofHook& hook) {
  SearchRequest r;
  r.seat = seat;
  // The request only points at the row, so the position must outlive the search.
  r.hand = &p.hand;
  r.dealt = p.dealt;
  r.field = p.field;
  r.proofOn = true;
  r.errors = &errors;
  r.hook = &hook;
  return r;
}

TEST(LiteralSearch, ChoosePlayMatchesTheTranscriptionPlanForPlan) {
  std::mt19937 random(424242);
  for (int i = 0; i < 20000; ++i) {
    const Position p = RandomPosition(random);
    fixtures::RecordedErrors errors;
    LevelRecorder hook;
    const PlayOrder play = ChoosePlay(WatchedRequest(p, 1, errors, hook));
    const literal::Result want = literal::Search(p.hand, p.dealt, p.field, 1, 0, true).Run();
    ASSERT_EQ(play.Kind, want.kind) << "position " << i;
    ASSERT_EQ(play.Count, want.count) << "position " << i;
    // Slots past Count are not compared, because the transcription may leave some there: a pair
    // answered from a triple still carries the third slot.
    for (int e = 1; e <= play.Count; ++e) ASSERT_EQ(play.Slots[e], want.slots[e]) << "position " << i;
    ASSERT_EQ(hook.levels, want.leafLevels) << "position " << i;
    ASSERT_EQ(errors.numbers, want.errors) << "position " << i;
  }
}

TEST(LiteralSearch, ChooseGiveawayMatchesTheTranscription) {
  std::mt19937 random(777);
  for (int i = 0; i < 20000; ++i) {
    Position p = RandomPosition(random);
    p.field = FieldState{};
    const int want = 1 + static_cast<int>(random() % 2);
    fixtures::RecordedErrors errors;
    LevelRecorder hook;
    const SlotList chosen = ChooseGiveaway(WatchedRequest(p, 2, errors, hook), want);
    const literal::Result expected = literal::Search(p.hand, p.dealt, p.field, 0, want, true).Run();
    ASSERT_EQ(hook.levels, expected.leafLevels) << "position " << i;
    ASSERT_EQ(errors.numbers, expected.errors) << "position " << i;
    // Levels and errors are compared before this exit because they matter when no list exists: a
    // row with one card, asked for two, reports 392 and then 391.
    if (expected.kind == 0) continue;
    ASSERT_EQ(chosen.Count, want) << "position " << i;
    for (int e = 1; e <= want; ++e) ASSERT_EQ(chosen.Slots[e], expected.slots[e]) << "position " << i;
  }
}

}  // namespace
}  // namespace ratoba
