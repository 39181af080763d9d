// The hint: asked of the strongest level for the human's seat, its choice raised through the
// human's own presses, and refused at every moment the human cannot act.
#include <gtest/gtest.h>

#include "ai/strong_player.h"
#include "game_harness.h"

namespace ratoba::testing {
namespace {

// Answers the human seat's questions from the test and records them; the computer seats play
// by the real search.
class AdvisedComputer final : public ComputerPlayer {
 public:
  explicit AdvisedComputer(Table& table) : search_(table, &table) {}
  PlayOrder ChoosePlay(const SeatKnowledge& k, const ComputerDecision& decision) override {
    if (k.seat != 0) return search_.ChoosePlay(k, decision);
    asked.push_back(decision.level);
    return advisedPlay;
  }
  SlotList ChooseGiveaway(const SeatKnowledge& k, int want, const ComputerDecision& decision) override {
    if (k.seat != 0) return search_.ChooseGiveaway(k, want, decision);
    asked.push_back(decision.level);
    return advisedGiveaway;
  }
  PlayOrder advisedPlay;
  SlotList advisedGiveaway;
  std::vector<int> asked;  // the level of every question about the human's seat

 private:
  SearchPlayer search_;
};

class Hint : public GameTest {
 protected:
  void SetUp() override {
    game = std::make_unique<Game>(GameServices{table, random, advisor, records, nullptr}, Settings{});
    game->Load();
  }
  // The first hand: the forced exchange done, the human leads.
  void StartAndLead() {
    random.QueueDeal(StandardDeal());
    game->PressButton(CmdStart);
    game->KeyDown(VkReturn);
    ASSERT_EQ(game->phase(), Phase::Play);
    ASSERT_EQ(game->currentSeat(), 0);
  }
  std::vector<int> RaisedSlots() const {
    std::vector<int> slots;
    for (int slot = 1; slot <= game->players()[0].Dealt; ++slot)
      if (game->isRaised(HumanSprite(slot))) slots.push_back(slot);
    return slots;
  }
  AdvisedComputer advisor{table};
};

TEST_F(Hint, RaisesTheStrongestLevelsPlayInPlaceOfWhatWasRaised) {
  StartAndLead();
  game->MouseDown(HumanSprite(1));
  game->MouseDown(HumanSprite(2));
  advisor.advisedPlay = Play(PlayGroup, {7});
  const int beeps = table.beeps;
  ASSERT_TRUE(game->hintAvailable());
  game->MenuHint();
  EXPECT_EQ(advisor.asked, std::vector<int>{StrongestLevel});
  EXPECT_EQ(RaisedSlots(), std::vector<int>{7});
  EXPECT_EQ(game->selectedCount(), 1);
  EXPECT_TRUE(game->model().isButtonActive(CmdOkay));
  EXPECT_TRUE(game->model().isDefault(CmdOkay));
  EXPECT_TRUE(game->model().isCancel(CmdPass));
  EXPECT_EQ(table.beeps, beeps);
  const CardCode advised = game->hands()[0][7];
  game->KeyDown(VkReturn);  // the player takes the advice
  EXPECT_EQ(game->hands()[0][7], NoCard);
  EXPECT_EQ(game->field().FieldStrength, advised);
}

TEST_F(Hint, AdvisedPassLowersEverythingAndMakesPassTheDefaultUntilACardIsPressed) {
  StartAndLead();
  game->MouseDown(HumanSprite(3));
  advisor.advisedPlay = Pass();
  game->MenuHint();
  EXPECT_TRUE(RaisedSlots().empty());
  EXPECT_FALSE(game->model().isButtonActive(CmdOkay));
  EXPECT_TRUE(game->model().isDefault(CmdPass));
  // A press of a card gives Pass back its Esc role, as on any turn.
  game->MouseDown(HumanSprite(4));
  EXPECT_TRUE(game->model().isCancel(CmdPass));
  EXPECT_TRUE(game->model().isDefault(CmdOkay));
  game->MouseDown(HumanSprite(4));
  // Taking the advice: Enter passes.
  game->MenuHint();
  game->KeyDown(VkReturn);
  EXPECT_NE(game->currentSeat(), 0);
  EXPECT_EQ(game->players()[0].CardsLeft, 13);
}

TEST_F(Hint, IsRefusedWhenTheHumanCannotAct) {
  EXPECT_FALSE(game->hintAvailable());  // the title screen
  game->MenuHint();
  random.QueueDeal(StandardDeal());
  game->PressButton(CmdStart);
  ASSERT_EQ(game->phase(), Phase::Exchange);
  EXPECT_FALSE(game->hintAvailable());  // a forced exchange: nothing to choose
  game->MenuHint();
  game->KeyDown(VkReturn);
  advisor.advisedPlay = Play(PlayGroup, {1});
  game->PressButton(CmdOkay);  // nothing raised: the OK button is not active, still his turn
  game->MouseDown(HumanSprite(1));
  game->PressButton(CmdOkay);
  ASSERT_NE(game->currentSeat(), 0);
  EXPECT_FALSE(game->hintAvailable());  // a computer's turn
  game->MenuHint();
  EXPECT_TRUE(advisor.asked.empty());
  EXPECT_TRUE(RaisedSlots().empty());
}

TEST_F(Hint, InAnExchangeWhereTheHumanChoosesItRaisesTheAdvisedGiveaway) {
  // Replays a recorded deal in which the human holds the top title and chooses two cards.
  StartAndLead();
  RecordedDeal deal;
  std::string reason;
  ASSERT_TRUE(records.RestoreDeal(deal, reason));
  const int titles[DefaultSeats] = {3, 0, 1, 2};
  for (Seat s = 0; s < DefaultSeats; ++s) deal.players[s].Title = titles[s];
  records.RecordDeal(deal.players, deal.hands);
  game->MenuRetry();
  ASSERT_EQ(game->phase(), Phase::Exchange);
  ASSERT_EQ(game->humanExchangeAmount(), 2);
  EXPECT_EQ(RaisedSlots().size(), 2u);  // the proposal stands raised
  advisor.advisedGiveaway = SlotList{};
  advisor.advisedGiveaway.Add(2);
  advisor.advisedGiveaway.Add(5);
  ASSERT_TRUE(game->hintAvailable());
  game->MenuHint();
  EXPECT_EQ(advisor.asked, std::vector<int>{StrongestLevel});
  EXPECT_EQ(RaisedSlots(), (std::vector<int>{2, 5}));
  EXPECT_TRUE(game->model().isButtonActive(CmdSwap));
  EXPECT_TRUE(game->model().isDefault(CmdSwap));
}

// Counts the draws that reach the game's random source.
class CountingSource final : public UniformSource {
 public:
  explicit CountingSource(UniformSource& inner) : inner_(inner) {}
  float NextUniform() override {
    ++draws;
    return inner_.NextUniform();
  }
  int draws = 0;

 private:
  UniformSource& inner_;
};

// The real strongest level, asked again and again at one position, in the exchange and in play.
class HintAdvice : public GameTest {
 protected:
  void SetUp() override {
    game = std::make_unique<Game>(GameServices{table, counting, computer, records, nullptr}, Settings{});
    game->Load();
  }
  // The raised slots after each of four hints, and whether Pass was the advice.
  std::vector<std::vector<int>> AskFourTimes() {
    std::vector<std::vector<int>> answers;
    for (int i = 0; i < 4; ++i) {
      game->MenuHint();
      std::vector<int> raised;
      for (int slot = 1; slot <= game->players()[0].Dealt; ++slot)
        if (game->isRaised(HumanSprite(slot))) raised.push_back(slot);
      if (game->model().isDefault(CmdPass)) raised.push_back(-1);
      answers.push_back(raised);
      LowerAll();
    }
    return answers;
  }
  void LowerAll() {
    for (int slot = 1; slot <= game->players()[0].Dealt; ++slot)
      if (game->isRaised(HumanSprite(slot))) game->MouseDown(HumanSprite(slot));
  }
  CountingSource counting{random};
};

TEST_F(HintAdvice, ThePositionAlwaysGetsTheSameAdviceAndTheRandomSourceIsNotDrawn) {
  random.QueueDeal(StandardDeal());
  game->PressButton(CmdStart);
  game->KeyDown(VkReturn);
  ASSERT_EQ(game->currentSeat(), 0);
  for (int turn = 0; turn < 3 && game->phase() == Phase::Play; ++turn) {
    const int draws = counting.draws;
    const std::vector<std::vector<int>> answers = AskFourTimes();
    EXPECT_EQ(counting.draws, draws) << "asking for advice drew from the game's random source";
    for (const std::vector<int>& answer : answers) EXPECT_EQ(answer, answers[0]) << "turn " << turn;
    // Takes the advice, and lets the computers play to the human's next turn.
    game->MenuHint();
    game->KeyDown(VkReturn);
    RunComputers();
  }
}

}  // namespace
}  // namespace ratoba::testing
