// The settings menu: what is enabled when, what is written back, and when a choice takes effect.
#include <gtest/gtest.h>

#include "game_harness.h"

namespace ratoba::testing {
namespace {

class SetupMenu : public GameTest {
 protected:
  void LoadWithStore(const Settings& settings = {}) {
    game = std::make_unique<Game>(GameServices{table, random, computer, records, nullptr, &store}, settings);
    game->Load();
  }
  RecordingSettings store;
};

TEST_F(SetupMenu, StrengthIsChosenOnTheTitleScreenWrittenAloneAndTakesEffectAtTheNextStart) {
  LoadWithStore();
  game->OpenSetupMenu();
  ASSERT_TRUE(game->menus().rulesEnabled);
  game->ChooseStrength(2);
  EXPECT_EQ(game->settings().Strength, 2);
  EXPECT_EQ(store.written, std::vector<std::string>{"strength 2"});
  EXPECT_EQ(game->seatStrength(1), 0);  // no game has started since

  random.QueueDeal(StandardDeal());
  game->PressButton(CmdStart);
  EXPECT_EQ(game->seatStrength(1), 2);
}

TEST_F(SetupMenu, StrengthCannotChangeDuringAGameNorTakeAValueOutsideItsLevels) {
  LoadWithStore();
  // 3 and -1 lie just outside the levels 0 to 2, and both must leave the default 0 in place.
  game->ChooseStrength(3);
  game->ChooseStrength(-1);
  EXPECT_EQ(game->settings().Strength, 0);
  random.QueueDeal(StandardDeal());
  game->PressButton(CmdStart);
  game->OpenSetupMenu();
  ASSERT_FALSE(game->menus().rulesEnabled);
  // The command is sent although the menu reports it disabled, so the refusal has to come from the
  // command itself. The empty log below covers this call and the two out-of-range ones.
  game->ChooseStrength(1);
  EXPECT_EQ(game->settings().Strength, 0);
  EXPECT_TRUE(store.written.empty());
  game->MenuStop();
  game->OpenSetupMenu();
  game->ChooseStrength(1);
  EXPECT_EQ(store.written, std::vector<std::string>{"strength 1"});
}

TEST_F(SetupMenu, TheJokerSwitchStillWritesTheThreeKeysAndNotTheStrength) {
  Settings settings;
  // A strength other than the default would show up as a second entry if the joker switch wrote it
  // too.
  settings.Strength = 2;
  LoadWithStore(settings);
  game->OpenSetupMenu();
  game->SwitchJoker();
  EXPECT_EQ(store.written, std::vector<std::string>{"settings -1"});
}

// Five rules, of which SpadeThree counts only with the joker: the title screen names four of them
// without it and five with it.
LocalRules Popular() {
  LocalRules rules;
  for (LocalRule rule : {LocalRule::EightCut, LocalRule::SuitLock, LocalRule::SpadeThree, LocalRule::JackBack,
                         LocalRule::ForbiddenFinish})
    rules.set(rule, true);
  return rules;
}

TEST_F(SetupMenu, LocalRulesAreChosenOutsideAGameAndWrittenAtOnce) {
  LoadWithStore();
  game->OpenSetupMenu();
  game->ChooseLocalRules(Popular());
  EXPECT_EQ(game->settings().Rules, Popular());
  EXPECT_EQ(store.written, std::vector<std::string>{"rules " + std::to_string(Popular().bits())});
  random.QueueDeal(StandardDeal());
  game->PressButton(CmdStart);
  game->OpenSetupMenu();
  // The full set differs from the five already chosen, so an accepted change would show both in
  // the settings and as a second write.
  game->ChooseLocalRules(LocalRules::All());
  EXPECT_EQ(game->settings().Rules, Popular());
  EXPECT_EQ(store.written.size(), 1u);
}

// The title screen names the rules in force under the title picture; a start hides the line, a stop
// shows it again, and the standard game shows none.
TEST_F(SetupMenu, TheTitleScreenListsTheRulesInForce) {
  LoadWithStore();
  EXPECT_FALSE(game->model().pictures[PicRulesLine].visible);
  game->OpenSetupMenu();
  game->ChooseLocalRules(Popular());
  EXPECT_TRUE(game->model().pictures[PicRulesLine].visible);
  EXPECT_EQ(game->model().rulesLine,
            "ローカルルール：8切り 縛り 11バック 反則上がり");  // no joker, no スペ3返し
  game->SwitchJoker();
  EXPECT_EQ(game->model().rulesLine, "ローカルルール：8切り 縛り スペ3返し 11バック 反則上がり");
  // The short form gives the number of rules in force, five now that the joker is on.
  EXPECT_EQ(game->model().rulesLineShort, "ローカルルール：5種");
  random.QueueDeal(StandardDeal());
  game->PressButton(CmdStart);
  EXPECT_FALSE(game->model().pictures[PicRulesLine].visible);
  game->MenuStop();
  EXPECT_TRUE(game->model().pictures[PicRulesLine].visible);
  EXPECT_GT(game->model().pictures[PicRulesLine].z, game->model().pictures[PicGameTitle].z);
  game->ChooseLocalRules(LocalRules::All());
  EXPECT_EQ(game->model().rulesLine, "ローカルルール：すべて");
  game->ChooseLocalRules({});
  EXPECT_FALSE(game->model().pictures[PicRulesLine].visible);
}

// The number of seats may be chosen at any time, is written alone at once and is named on the title
// screen before the rules; four seats name nothing.
TEST_F(SetupMenu, TheNumberOfSeatsIsWrittenWhenChosenAndNamedOnTheTitleScreen) {
  LoadWithStore();
  game->ChooseSeats(2);
  game->ChooseSeats(7);
  EXPECT_EQ(game->settings().Seats, 4);
  game->ChooseSeats(5);
  EXPECT_EQ(game->settings().Seats, 5);
  EXPECT_TRUE(game->model().pictures[PicRulesLine].visible);
  EXPECT_EQ(game->model().rulesLine, "人数：5人");
  game->ChooseLocalRules(Popular());
  EXPECT_EQ(game->model().rulesLine, "人数：5人　ローカルルール：8切り 縛り 11バック 反則上がり");
  EXPECT_EQ(game->model().rulesLineShort, "人数：5人　ローカルルール：4種");
  game->ChooseLocalRules({});
  game->ChooseSeats(4);
  EXPECT_FALSE(game->model().pictures[PicRulesLine].visible);
  EXPECT_EQ(game->model().rulesLine, "");
  random.QueueDeal(StandardDeal());
  game->PressButton(CmdStart);
  game->ChooseSeats(3);  // during a game too, for the next Start
  EXPECT_EQ(game->settings().Seats, 3);
  EXPECT_EQ(game->seats(), 4);
  EXPECT_FALSE(game->model().pictures[PicRulesLine].visible);
  // The scores of the game on are those of its seats; on the title screen, those of the next game's.
  game->MenuScore();
  game->MenuStop();
  game->MenuScore();
  ASSERT_EQ(table.scoreWindows.size(), 2u);
  EXPECT_EQ(table.scoreWindows[0].board, ScoreBoard::Standard);
  EXPECT_EQ(table.scoreWindows[1].board, (ScoreBoard{false, 3}));
  EXPECT_EQ(store.written,
            (std::vector<std::string>{"seats 5", "rules " + std::to_string(Popular().bits()), "rules 0", "seats 4",
                                      "seats 3"}));
}

// Before the first game the title screen's face-down hands stand at the places of the chosen seats.
TEST_F(SetupMenu, TheTitleScreenSeatsTheComputersAtTheChosenNumberOfSeats) {
  Settings six;
  six.Seats = 6;
  LoadWithStore(six);
  const auto shownBacks = [&] {
    int backs = 0;
    for (int sprite = 14; sprite <= LastHandSprite; ++sprite)
      backs += game->model().sprites[sprite].visible && game->model().sprites[sprite].picture == CardBack;
    return backs;
  };
  EXPECT_EQ(shownBacks(), 5 * 8);
  EXPECT_EQ(game->model().sprites[14 + 2 * 8].left, CardX(6, 3, 1));  // the top seat's first back
  game->ChooseSeats(3);
  EXPECT_EQ(shownBacks(), 2 * 13);
  EXPECT_EQ(game->model().sprites[14 + 13].top, CardY(3, 2, 1));
  game->ChooseSeats(4);
  EXPECT_EQ(shownBacks(), 3 * 13);
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(game->model().sprites[13 + 13 + i].left, CardX(2, i));
}

TEST_F(SetupMenu, ResultsGoToTheTableOfTheRulesInForce) {
  LoadWithStore();
  game->MenuScore();
  LocalRules spadeThree;
  spadeThree.set(LocalRule::SpadeThree, true);
  game->ChooseLocalRules(spadeThree);  // counts only with the joker
  game->MenuScore();
  // The rule is not chosen again: switching the joker on is enough to bring it into force and move
  // the results to the other table.
  game->SwitchJoker();
  game->MenuScore();
  // Stops the test here if a window is missing, since the checks below index all three.
  ASSERT_EQ(table.scoreWindows.size(), 3u);
  EXPECT_EQ(table.scoreWindows[0].board, ScoreBoard::Standard);
  EXPECT_EQ(table.scoreWindows[1].board, ScoreBoard::Standard);
  EXPECT_EQ(table.scoreWindows[2].board, ScoreBoard::LocalRules);
}

}  // namespace
}  // namespace ratoba::testing
