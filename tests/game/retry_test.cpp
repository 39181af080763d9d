// The retry command end to end: the game records its deals in a folder and replays the last one.
#include <gtest/gtest.h>

#include "game/game.h"
#include "game/game_files.h"
#include "game/search_player.h"
#include "headless/silent_table.h"
#include "store/deal_record.h"
#include "store/temp_folder.h"

namespace ratoba::testing {
namespace {

class Retry : public ::testing::TestWithParam<bool> {
 protected:
  Retry() : records(Paths()) {}

  ProgramPaths Paths() const {
    return BuildProgramPaths("/opt/ratoba/ratoba", folder.Path(), "", SystemPathEnvironment());
  }
  std::unique_ptr<Game> NewGame(bool joker, LocalRules rules = {}) {
    Settings settings;
    settings.Rules = rules;
    settings.DebugOn = -1;
    settings.UseJoker = joker ? -1 : 0;
    auto game = std::make_unique<Game>(GameServices{table, random, computer, records, nullptr}, settings);
    game->Load();
    return game;
  }

  TempFolder folder;
  SilentTable table;
  MersenneSource random{99};
  SearchPlayer computer{table};
  FileDealRecord records;
};

TEST_P(Retry, ReplaysTheRecordedDealWhateverTheJokerSettingSays) {
  const bool recordedWithJoker = GetParam();
  Players dealt;
  Hands hands;
  {
    auto game = NewGame(recordedWithJoker);
    game->PressButton(CmdStart);
    dealt = game->players();
    hands = game->hands();
    EXPECT_EQ(game->players()[0].Dealt, recordedWithJoker ? 14 : 13);
  }
  // A new run with the other joker setting: retry from the title screen replays the record.
  auto game = NewGame(!recordedWithJoker);
  game->PressButton(CmdRetry);
  ASSERT_TRUE(table.messages.empty());
  EXPECT_EQ(game->handNumber(), 1);
  EXPECT_EQ(game->phase(), Phase::Exchange);
  for (Seat s = 0; s < DefaultSeats; ++s) {
    EXPECT_EQ(game->players()[s].Dealt, dealt[s].Dealt);
    EXPECT_EQ(game->players()[s].FirstSprite, dealt[s].FirstSprite);
  }
  EXPECT_EQ(game->hands(), hands);
  // The replay wrote nothing: no numbered copy was made.
  EXPECT_FALSE(Exists(folder.File("Zcard.001")));
}

INSTANTIATE_TEST_SUITE_P(Joker, Retry, ::testing::Bool());

// A deal of five or three seats replays at its own number of seats, whatever the setting says now.
TEST_F(Retry, AHandIsReplayedAtTheNumberOfSeatsOfItsRecord) {
  for (int seats : {5, 3}) {
    Players dealt;
    Hands hands;
    {
      auto game = NewGame(true);
      game->SetSeats(seats);
      game->PressButton(CmdStart);
      ASSERT_EQ(game->seats(), seats);
      dealt = game->players();
      hands = game->hands();
    }
    auto game = NewGame(true);  // four seats
    game->MenuRetry();
    ASSERT_TRUE(table.messages.empty()) << table.messages.back().text;
    EXPECT_EQ(game->seats(), seats);
    EXPECT_EQ(game->pendingSeats(), 4);
    EXPECT_EQ(game->hands(), hands);
    for (Seat s = 0; s < seats; ++s) EXPECT_EQ(game->players()[s].Dealt, dealt[s].Dealt) << seats;
    // Its labels stand at the places of its seats.
    EXPECT_EQ(game->layout().pictures[PicTitleLabel(seats - 1)].left, SeatLabelsAt(seats, seats - 1).title.left);
  }
}

TEST_F(Retry, AHandIsReplayedUnderTheRulesOfItsRecord) {
  const LocalRules rules(0b10101010101);
  {
    auto game = NewGame(true, rules);
    game->PressButton(CmdStart);
    EXPECT_EQ(game->handRules(), rules);
  }
  EXPECT_EQ(ReadDealRecord(folder.File("Zcard.CRD")).Rules, rules);
  auto standard = NewGame(true);
  standard->MenuRetry();
  EXPECT_EQ(standard->handRules(), rules);
  // A record without rules (as every standard deal writes it) replays under the standard rules.
  const DealRecordRead record = ReadDealRecord(folder.File("Zcard.CRD"));
  ASSERT_TRUE(record.Playable);
  ASSERT_TRUE(RecordDeal(Paths(), record.Players, record.Hands).AllDone());
  auto ruled = NewGame(true, rules);
  ruled->MenuRetry();
  EXPECT_TRUE(ruled->handRules().none());
}

TEST_F(Retry, ABrokenRecordIsRefusedAndTheGameStaysAsItWas) {
  auto game = NewGame(false);
  game->PressButton(CmdStart);
  game->KeyDown(VkReturn);
  const Hands before = game->hands();
  const int handNumber = game->handNumber();
  // Seat 2 holds a card twice.
  DealRecordRead record = ReadDealRecord(folder.File("Zcard.CRD"));
  ASSERT_TRUE(record.Playable);
  record.Hands[2][2] = record.Hands[2][1];
  ASSERT_TRUE(RecordDeal(Paths(), record.Players, record.Hands).AllDone());
  game->MenuRetry();
  ASSERT_EQ(table.messages.size(), 1u);
  EXPECT_EQ(game->handNumber(), handNumber);
  EXPECT_EQ(game->hands(), before);
  EXPECT_EQ(game->phase(), Phase::Play);
  // A missing record is refused the same way.
  std::filesystem::remove(folder.File("Zcard.CRD"));
  game->MenuRetry();
  EXPECT_EQ(table.messages.size(), 2u);
  EXPECT_EQ(game->handNumber(), handNumber);
}

}  // namespace
}  // namespace ratoba::testing
