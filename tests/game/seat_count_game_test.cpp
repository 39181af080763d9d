// The game at three to six seats: the number of seats taken at a start, the deal, the first hand's
// titles, the exchange between the titles, and the hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/autopilot.h"
#include "game/game.h"
#include "game/search_player.h"
#include "headless/silent_table.h"

namespace ratoba {
namespace {

// Every card that changes hands in the exchange.
class ExchangeWatch final : public GameObserver {
 public:
  void OnExchange(std::span<const PassedCard> cards) override { passed.assign(cards.begin(), cards.end()); }
  std::vector<PassedCard> passed;
};

struct SeatedGame {
  SeatedGame(int seats, bool joker, unsigned seed = 3) : random(seed) {
    Settings settings;
    settings.UseJoker = joker ? FlagOn : FlagOff;
    game.emplace(GameServices{table, random, computer, records, &watch}, settings);
    game->SetSeats(seats);
    game->Load();
    game->PressButton(CmdStart);
  }
  SilentTable table;
  MersenneSource random;
  SearchPlayer computer{table};
  MemoryDealRecord records;
  ExchangeWatch watch;
  std::optional<Game> game;
};

TEST(SeatCountGame, TheNumberOfSeatsTakesEffectAtTheNextStart) {
  SeatedGame g(5, false);
  EXPECT_EQ(g.game->seats(), 5);
  g.game->SetSeats(3);
  EXPECT_EQ(g.game->seats(), 5) << "the game on keeps its seats";
  EXPECT_EQ(g.game->pendingSeats(), 3);
  g.game->MenuStart();
  EXPECT_EQ(g.game->seats(), 3);
  g.game->SetSeats(9);
  EXPECT_EQ(g.game->pendingSeats(), MaxSeats);
  g.game->SetSeats(1);
  EXPECT_EQ(g.game->pendingSeats(), MinSeats);
}

TEST(SeatCountGame, TheDealGivesEachSeatItsShareAndTheRestFromTheLeaderOn) {
  for (int seats = MinSeats; seats <= MaxSeats; ++seats) {
    for (const bool joker : {false, true}) {
      SeatedGame g(seats, joker);
      const Players& players = g.game->players();
      const int cards = joker ? 53 : 52, share = cards / seats, rest = cards % seats;
      std::multiset<CardCode> dealt;
      for (Seat s = 0; s < seats; ++s) {
        // The human leads the first hand: the odd cards go to seats 0, 1, ... in turn.
        EXPECT_EQ(players[s].Dealt, share + (s < rest ? 1 : 0)) << seats << " seats, joker " << joker << ", seat " << s;
        EXPECT_EQ(players[s].Title, s == 0 ? TitleRatoba : seats - s) << seats << " seats, seat " << s;
        for (int slot = 1; slot <= MaxHandSlots; ++slot)
          if (g.game->hands()[s][slot] != NoCard) dealt.insert(g.game->hands()[s][slot]);
      }
      for (Seat s = seats; s < MaxSeats; ++s) EXPECT_EQ(players[s].Dealt, 0) << seats << " seats, seat " << s;
      EXPECT_EQ(dealt.size(), static_cast<size_t>(cards)) << seats;
      EXPECT_EQ(std::set<CardCode>(dealt.begin(), dealt.end()).size(), dealt.size()) << "a card dealt twice";
      EXPECT_EQ(g.game->currentSeat(), 0);
    }
  }
}

TEST(SeatCountGame, TheTopAndTheLowestSwapTwoCardsTheSecondAndSecondLowestOneTheMiddleNone) {
  for (int seats = MinSeats; seats <= MaxSeats; ++seats) {
    SeatedGame g(seats, true);
    ASSERT_EQ(g.game->phase(), Phase::Exchange) << seats;
    g.game->PressButton(CmdSwap);  // the human gives the strongest cards proposed to him
    ASSERT_EQ(g.game->phase(), Phase::Play) << seats;
    std::vector<int> given(seats), received(seats);
    for (const PassedCard& card : g.watch.passed) {
      ++given[card.giver], ++received[card.receiver];
      EXPECT_EQ(ExchangeAmountOf(g.game->players()[card.giver].Title, seats),
                -ExchangeAmountOf(g.game->players()[card.receiver].Title, seats))
          << seats << " seats: a card between seats that are no partners";
    }
    for (Seat s = 0; s < seats; ++s) {
      const int amount = std::abs(g.game->exchangeAmount(s));
      EXPECT_EQ(amount, std::abs(ExchangeAmountOf(g.game->players()[s].Title, seats)));
      EXPECT_EQ(given[s], amount) << seats << " seats, seat " << s;
      EXPECT_EQ(received[s], amount) << seats << " seats, seat " << s;
      EXPECT_EQ(g.game->players()[s].CardsLeft, g.game->players()[s].Dealt) << seats << " seats, seat " << s;
    }
    EXPECT_EQ(static_cast<int>(g.watch.passed.size()), seats >= 4 ? 6 : 4) << seats;
    EXPECT_TRUE(g.table.errors.empty()) << seats;
  }
}

TEST(SeatCountGame, TheHintRaisesALegalPlayAtEveryNumberOfSeats) {
  for (const int seats : {3, 6}) {
    SeatedGame g(seats, true, 11);
    g.game->PressButton(CmdSwap);
    ASSERT_EQ(g.game->currentSeat(), 0);
    ASSERT_TRUE(g.game->hintAvailable()) << seats;
    g.game->MenuHint();
    // The human leads: the hint raises a play, and ＯＫ stands ready for it.
    EXPECT_GT(g.game->selectedCount(), 0) << seats;
    EXPECT_TRUE(g.game->model().isButtonActive(CmdOkay)) << seats;
    g.game->PressButton(CmdOkay);
    EXPECT_NE(g.game->currentSeat(), 0) << seats;
    EXPECT_TRUE(g.table.errors.empty()) << seats;
  }
}

TEST(SeatCountGame, ARetryReplaysTheDealWithItsOwnNumberOfSeats) {
  SeatedGame g(5, true);
  const Hands dealt = g.game->hands();
  const Players players = g.game->players();
  g.game->SetSeats(3);  // for the next game: the replay keeps the record's five
  g.game->MenuRetry();
  ASSERT_EQ(g.game->phase(), Phase::Exchange);
  EXPECT_EQ(g.game->seats(), 5);
  for (Seat s = 0; s < 5; ++s) {
    EXPECT_EQ(g.game->players()[s].Title, players[s].Title) << s;
    EXPECT_EQ(g.game->players()[s].Dealt, players[s].Dealt) << s;
  }
  // The exchange of the computer seats runs again on the same cards.
  EXPECT_EQ(g.game->hands(), dealt);
  EXPECT_TRUE(g.table.errors.empty());
}

}  // namespace
}  // namespace ratoba
