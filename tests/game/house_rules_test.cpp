// The house rules at the table: the human's discard after tens, the order in force in his row, what
// the observer hears, and whole games under random rule sets that keep every card and title.
#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <set>
#include <vector>

#include "game/autopilot.h"
#include "game_harness.h"

namespace ratoba::testing {
namespace {

Settings WithRules(LocalRules rules, bool joker = false) {
  Settings settings;
  settings.Rules = rules;
  settings.UseJoker = joker ? -1 : 0;
  return settings;
}

LocalRules Only(LocalRule rule) {
  LocalRules rules;
  rules.set(rule, true);
  return rules;
}

// Hears the house rules' effects as one line of names, in the order they came.
class EffectLog final : public GameObserver {
 public:
  void OnCut(Seat s) override { Add("cut", s); }
  void OnJackBack(bool on) override { Add(on ? "jackback on" : "jackback off", -1); }
  void OnSkip(Seat s, std::span<const Seat> skipped) override {
    Add("skip", s);
    for (Seat k : skipped) Add("skipped", k);
  }
  void OnDiscardDue(Seat s, int most) override { Add("discard due " + std::to_string(most), s); }
  void OnDiscard(Seat s, std::span<const CardCode> cards) override {
    Add("discard " + std::to_string(cards.size()), s);
  }
  void OnClear() override { Add("clear", -1); }
  void OnTurn(Seat s) override { Add("turn", s); }
  std::vector<std::string> heard;

 private:
  void Add(const std::string& what, Seat s) {
    heard.push_back(s < 0 ? what : what + " " + std::to_string(s));
  }
};

TEST_F(GameTest, TheHumanDiscardsAfterHisTensWithTheOkayButton) {
  EffectLog log;
  observer = &log;
  StartWithDeal(StandardDeal(), WithRules(Only(LocalRule::TenDiscard)));
  game->KeyDown(VkReturn);
  computer.decide = [](Seat, const HandRow&, int, const FieldState&) { return Pass(); };
  GameTestAccess::SetHands(*game, {{S(10), H(10), S(4), S(6), S(7)}, {H(3), H(4)}, {D(3), D(4)}, {C(3)}});
  Raise(S(10)), Raise(H(10));
  game->PressButton(CmdOkay);
  ASSERT_EQ(game->discardAllowed(), 2);
  EXPECT_TRUE(game->model().okayDiscards);
  EXPECT_FALSE(game->model().isButtonActive(CmdOkay));  // nothing raised yet
  EXPECT_TRUE(game->model().isButtonActive(CmdPass));
  Raise(S(4)), Raise(S(6)), Raise(S(7));
  EXPECT_FALSE(game->model().isButtonActive(CmdOkay));  // more than two tens allow
  Raise(S(7));
  ASSERT_TRUE(game->model().isButtonActive(CmdOkay));
  game->KeyDown(VkReturn);
  EXPECT_FALSE(game->model().okayDiscards);
  EXPECT_EQ(game->players()[0].CardsLeft, 1);
  EXPECT_TRUE(game->model().sprites[HumanSprite(SlotOfCard(0, S(7)))].visible);
  EXPECT_EQ(game->currentSeat(), 1);
  EXPECT_EQ(log.heard, (std::vector<std::string>{"turn 0", "discard due 2 0", "discard 2 0", "turn 1"}));
  EXPECT_TRUE(table.errors.empty());
}

TEST_F(GameTest, EscapeDiscardsNothing) {
  StartWithDeal(StandardDeal(), WithRules(Only(LocalRule::TenDiscard)));
  game->KeyDown(VkReturn);
  computer.decide = [](Seat, const HandRow&, int, const FieldState&) { return Pass(); };
  GameTestAccess::SetHands(*game, {{S(10), S(4)}, {H(3), H(4)}, {D(3), D(4)}, {C(3)}});
  Raise(S(10));
  game->PressButton(CmdOkay);
  Raise(S(4));
  game->KeyDown(VkEscape);
  EXPECT_EQ(game->players()[0].CardsLeft, 1);
  EXPECT_FALSE(game->isRaised(HumanSprite(SlotOfCard(0, S(4)))));
  EXPECT_EQ(game->currentSeat(), 1);
}

TEST_F(GameTest, TheJackBackResortsTheRowAndItsEndSortsItBack) {
  EffectLog log;
  observer = &log;
  StartWithDeal(StandardDeal(), WithRules(Only(LocalRule::JackBack)));
  game->KeyDown(VkReturn);
  computer.decide = [](Seat, const HandRow&, int, const FieldState&) { return Pass(); };
  GameTestAccess::SetHands(*game, {{S(11), S(4), S(2)}, {H(3), H(4)}, {D(3), D(4)}, {C(3)}});
  Raise(S(11));
  game->PressButton(CmdOkay);
  EXPECT_TRUE(game->field().JackBack);
  EXPECT_EQ(game->hands()[0][1], S(2));  // the reversed order: the two first
  RunComputers();                        // all pass: the table clears and the jack back ends
  EXPECT_FALSE(game->field().JackBack);
  EXPECT_EQ(game->hands()[0][1], S(4));
  EXPECT_NE(std::find(log.heard.begin(), log.heard.end(), "jackback off"), log.heard.end());
}

TEST_F(GameTest, AComputerPlayThatALockForbidsGivesWayToAPass) {
  StartWithDeal(StandardDeal(), WithRules(Only(LocalRule::SuitLock)));
  game->KeyDown(VkReturn);
  // Seat 1 locks hearts; seat 2 proposes a spade, which the lock forbids.
  computer.decide = [](Seat seat, const HandRow&, int, const FieldState& field) {
    if (field.FieldKind == PlayGroup && seat != 3) return Play(PlayGroup, {1});
    return Pass();
  };
  GameTestAccess::SetHands(*game, {{H(4), S(3)}, {H(6), H(7)}, {S(9), S(10)}, {C(3), C(4)}});
  Raise(H(4));
  game->PressButton(CmdOkay);
  game->Tick();
  EXPECT_EQ(game->field().LockedSuits, 1 << 1);
  game->Tick();
  EXPECT_EQ(game->players()[2].CardsLeft, 2);  // seat 2 passed
  EXPECT_TRUE(table.errors.empty());
}

class UpheavalHeard final : public GameObserver {
 public:
  void OnUpheaval(Seat lowest, Seat top) override { seats = {lowest, top}; }
  void OnSwap(const SlotList&) override { ++swaps; }
  std::array<Seat, 2> seats{-1, -1};
  int swaps = 0;
};

// A deal in which the human (the lowest title of a game's first hand, and the leader who gets the
// joker deal's 14th card) holds 3..10 only: the spades, then hearts up to lastHeart.
std::vector<std::vector<CardCode>> LowCardsDeal(int lastHeart, bool joker) {
  std::vector<std::vector<CardCode>> rows(4);
  for (int rank = 3; rank <= 10; ++rank) rows[0].push_back(S(rank));
  for (int rank = 3; rank <= lastHeart; ++rank) rows[0].push_back(H(rank));
  std::vector<CardCode> rest;
  for (CardCode c = 1; c <= (joker ? JokerCode : 52); ++c)
    if (std::find(rows[0].begin(), rows[0].end(), c) == rows[0].end()) rest.push_back(c);
  for (Seat s = 1; s < DefaultSeats; ++s) rows[s].assign(rest.begin() + 13 * (s - 1), rest.begin() + 13 * s);
  return rows;
}

TEST_F(GameTest, TheLowestTitleWithNothingAboveTenSwapsHandsWithTheTop) {
  for (const bool joker : {false, true}) {
    UpheavalHeard heard;
    observer = &heard;
    const auto rows = LowCardsDeal(joker ? 8 : 7, joker);
    const std::multiset<CardCode> topCards(rows[1].begin(), rows[1].end());
    StartWithDeal(rows, WithRules(Only(LocalRule::Upheaval), joker));
    EXPECT_EQ(heard.seats, (std::array<Seat, 2>{0, 1}));
    EXPECT_EQ(game->humanExchangeAmount(), 0);
    game->KeyDown(VkReturn);  // the middle titles exchange as usual
    EXPECT_EQ(heard.swaps, 0);  // the human gave nothing of his own choice
    std::multiset<CardCode> human;
    for (int s = 1; s <= game->players()[0].Dealt; ++s) human.insert(game->hands()[0][s]);
    EXPECT_EQ(human, topCards);
    // With the joker the hands keep their sizes: 13 for the human now, 14 for the top title.
    EXPECT_EQ(game->players()[1].Dealt, joker ? 14 : 13);
    EXPECT_EQ(game->players()[1].FirstSprite, 14);
    EXPECT_TRUE(game->model().sprites[game->lastSprite(1)].visible);
    EXPECT_EQ(game->players()[0].Title, TitleRatoba);
    EXPECT_EQ(game->currentSeat(), 0);  // the leader stays the lowest title
    EXPECT_EQ(game->exchangeMoveCount(), 2);
    EXPECT_TRUE(table.errors.empty());
  }
}

// A jack as the last of the lowest title's dealt cards is enough to keep the hands apart.
TEST_F(GameTest, ALowestTitleDealtAJackLastKeepsItsHand) {
  for (const bool joker : {false, true}) {
    UpheavalHeard heard;
    observer = &heard;
    const int lastHeart = joker ? 8 : 7;
    auto rows = LowCardsDeal(lastHeart, joker);
    for (Seat s = 1; s < DefaultSeats; ++s)
      for (CardCode& c : rows[s])
        if (c == H(11)) std::swap(c, rows[0].back());
    ASSERT_EQ(rows[0].back(), H(11));
    StartWithDeal(rows, WithRules(Only(LocalRule::Upheaval), joker));
    EXPECT_EQ(heard.seats, (std::array<Seat, 2>{-1, -1}));
    EXPECT_LT(game->humanExchangeAmount(), 0) << "the lowest title did not give its strongest cards";
    EXPECT_TRUE(table.errors.empty());
  }
}

// Keeps the cards dealt, played and discarded of each hand.
class CardLedger final : public GameObserver {
 public:
  void OnDeal(int, const Players& players, const Hands& hands, Seat) override {
    dealt = played = discarded = 0;
    for (Seat s = 0; s < DefaultSeats; ++s)
      for (int i = 1; i <= players[s].Dealt; ++i) dealt += hands[s][i] != NoCard;
  }
  void OnPlay(Seat, const HandRow&, int, const FieldState&, const PlayOrder& play) override {
    played += play.Count;
  }
  void OnDiscard(Seat, std::span<const CardCode> cards) override {
    discarded += static_cast<int>(cards.size());
  }
  void OnEnd(const Players& players) override {
    std::set<int> titles;
    int points = 0;
    for (const PlayerRecord& p : players) titles.insert(p.NextTitle), points += p.Points;
    ok &= titles == std::set<int>{0, 1, 2, 3} && points == 0;
    ++hands;
  }
  int dealt = 0, played = 0, discarded = 0, hands = 0;
  bool ok = true;
};

TEST(HouseRulesGames, RandomRuleSetsKeepEveryCardAndTitle) {
  std::mt19937 pick(17);
  for (int game = 0; game < 12; ++game) {
    SilentTable table;
    table.watched = false;
    MersenneSource random(900 + game);
    SearchPlayer computer(table);
    NoDealRecord records;
    CardLedger ledger;
    Settings settings = WithRules(LocalRules(static_cast<std::uint16_t>(pick() & 0x7FF)), game % 2 == 0);
    settings.DecayOn = game % 3 == 0 ? -1 : 0;
    Game g({table, random, computer, records, &ledger}, settings);
    SearchStrategy strategy(computer);
    Autopilot autopilot(strategy);
    g.Load();
    g.PressButton(CmdStart);
    ASSERT_EQ(autopilot.PlayHands(g, 20), 20) << "game " << game;
    EXPECT_TRUE(table.errors.empty()) << "game " << game;
    EXPECT_EQ(autopilot.refusedPlays, 0) << "game " << game;
    EXPECT_TRUE(ledger.ok) << "game " << game;
    int held = 0;
    for (Seat s = 0; s < DefaultSeats; ++s) held += g.players()[s].CardsLeft;
    EXPECT_EQ(ledger.played + ledger.discarded + held, ledger.dealt) << "game " << game;
  }
}

}  // namespace
}  // namespace ratoba::testing
