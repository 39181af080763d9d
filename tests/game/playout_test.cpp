// Many seeded games with a human who picks at random among his legal choices: the invariants of
// the deck, the titles and the points hold at every step, and no internal error is reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <set>

#include "core/rules.h"
#include "game/autopilot.h"
#include "game/search_player.h"
#include "headless/silent_table.h"

namespace ratoba {
namespace {

class RandomHuman final : public HumanStrategy {
 public:
  explicit RandomHuman(unsigned seed) : engine_(seed) {}

  SlotList ChooseExchange(const Game& game, int amount) override {
    std::vector<int> slots;
    for (int s = 1; s <= game.players()[0].Dealt; ++s) slots.push_back(s);
    std::shuffle(slots.begin(), slots.end(), engine_);
    SlotList chosen;
    for (int i = 0; i < amount; ++i) chosen.Add(slots[i]);
    return chosen;
  }

  // A random legal play (or a pass now and then, never forced): every subset of up to six held cards
  // that the rules accept, as judged by the same check the OK button uses.
  PlayOrder ChoosePlay(const Game& game) override {
    std::vector<int> held;
    for (int s = 1; s <= game.players()[0].Dealt; ++s)
      if (game.hands()[0][s] != NoCard) held.push_back(s);
    std::vector<PlayOrder> legal;
    SilentTable quiet;
    const unsigned n = static_cast<unsigned>(held.size());
    for (unsigned mask = 1; mask < (1u << n); ++mask) {
      const int count = std::popcount(mask);
      if (count > 6 || (game.field().FieldKind != PlayNone && count != game.field().FieldCount)) continue;
      RaisedSlots raised{};
      for (unsigned b = 0; b < n; ++b)
        if (mask & (1u << b)) raised[held[b]] = true;
      const SelectionVerdict v =
          CheckSelection(game.hands()[0], game.players()[0].Dealt, raised, count, game.field(), quiet);
      if (v.Legal) legal.push_back(v.Order);
    }
    if (legal.empty() || std::uniform_int_distribution<int>(0, 4)(engine_) == 0) return PlayOrder{};
    return legal[std::uniform_int_distribution<size_t>(0, legal.size() - 1)(engine_)];
  }

 private:
  std::mt19937 engine_;
};

// Keeps the cards dealt and the cards played, and checks the deck is conserved after each event.
class Ledger final : public GameObserver {
 public:
  void OnDeal(int, const Players& players, const Hands& hands, Seat) override {
    dealt.clear();
    played.clear();
    for (Seat s = 0; s < DefaultSeats; ++s)
      for (int i = 1; i <= players[s].Dealt; ++i) dealt.insert(hands[s][i]);
  }
  void OnPlay(Seat, const HandRow& hand, int, const FieldState&, const PlayOrder& play) override {
    for (int e = 1; e <= play.Count; ++e) played.insert(hand[play.Slots[e]]);
  }
  void OnEnd(const Players& players) override {
    std::set<int> titles;
    for (const PlayerRecord& p : players) titles.insert(p.NextTitle);
    distinctTitles &= titles == std::set<int>{0, 1, 2, 3};
    ++handsEnded;
  }
  std::multiset<CardCode> dealt, played;
  bool distinctTitles = true;
  int handsEnded = 0;
};

void ExpectDeckConserved(const Game& game, const Ledger& ledger) {
  std::multiset<CardCode> everywhere = ledger.played;
  for (Seat s = 0; s < DefaultSeats; ++s)
    for (int i = 1; i <= MaxHandSlots; ++i)
      if (game.hands()[s][i] != NoCard) everywhere.insert(game.hands()[s][i]);
  ASSERT_EQ(everywhere, ledger.dealt);
  ASSERT_EQ(std::set<CardCode>(everywhere.begin(), everywhere.end()).size(), everywhere.size());
}

// Every raised card of the human stands RaiseHeight above his row, every other card he holds
// stands in it, and the count of the selection is the count of raised cards.
void ExpectSelectionShown(const Game& game) {
  const PlayerRecord& human = game.players()[0];
  int raised = 0;
  for (int slot = 1; slot <= human.Dealt; ++slot) {
    const int sprite = human.FirstSprite + slot - 1;
    const Sprite& card = game.model().sprites[sprite];
    if (!card.visible) {
      ASSERT_FALSE(game.isRaised(sprite)) << "slot " << slot;
      continue;
    }
    ASSERT_EQ(card.top, CardY(0, slot) - (game.isRaised(sprite) ? RaiseHeight : 0)) << "slot " << slot;
    raised += game.isRaised(sprite);
  }
  ASSERT_EQ(game.selectedCount(), raised);
}

struct PlayoutCase {
  bool joker, decay;
};

class Playout : public ::testing::TestWithParam<PlayoutCase> {};

TEST_P(Playout, InvariantsHoldOverManySeededGames) {
  for (unsigned seed = 1; seed <= 25; ++seed) {
    SilentTable table;
    MersenneSource random(seed);
    SearchPlayer computer(table);
    NoDealRecord records;
    Ledger ledger;
    Settings settings;
    settings.UseJoker = GetParam().joker ? -1 : 0;
    settings.DecayOn = GetParam().decay ? -1 : 0;
    Game game({table, random, computer, records, &ledger}, settings);
    RandomHuman human(seed * 7919);
    Autopilot autopilot(human);
    game.Load();
    game.PressButton(CmdStart);
    int steps = 0;
    while (ledger.handsEnded < 4 && steps++ < 100000) {
      const Autopilot::Step step = autopilot.Advance(game);
      ASSERT_NE(step, Autopilot::Step::Stuck) << "seed " << seed;
      ExpectDeckConserved(game, ledger);
      // Pass stands ready only on the human's own turn, never while a computer seat is to move.
      ASSERT_TRUE(!game.model().isButtonActive(CmdPass) || game.currentSeat() == 0) << "seed " << seed;
      ASSERT_NO_FATAL_FAILURE(ExpectSelectionShown(game)) << "seed " << seed;
      if (step == Autopilot::Step::HandOver) {
        int sum = 0;
        for (const PlayerRecord& p : game.players()) sum += p.Points;
        ASSERT_EQ(sum, 0);
        game.PressButton(CmdNext);
      }
    }
    EXPECT_EQ(ledger.handsEnded, 4) << "seed " << seed;
    EXPECT_TRUE(ledger.distinctTitles) << "seed " << seed;
    EXPECT_EQ(table.errors, std::vector<int>{}) << "seed " << seed;
    EXPECT_EQ(autopilot.refusedPlays, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, Playout,
                         ::testing::Values(PlayoutCase{false, false}, PlayoutCase{true, false},
                                           PlayoutCase{false, true}, PlayoutCase{true, true}));

}  // namespace
}  // namespace ratoba
