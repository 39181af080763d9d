// The settings menu: what is enabled when, what is written back, and when a choice takes effect.
#include <gtest/gtest.h>

#include "game_harness.h"

namespace ratoba::testing {
namespace {

class RecordingSettings final : public SettingsStore {
 public:
  void WriteSettings(const Settings& settings) override {
    written.push_back("settings " + std::to_string(settings.UseJoker));
  }
  void WriteStrength(int strength) override { written.push_back("strength " + std::to_string(strength)); }
  std::vector<std::string> written;
};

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
  game->ChooseStrength(3);
  game->ChooseStrength(-1);
  EXPECT_EQ(game->settings().Strength, 0);
  random.QueueDeal(StandardDeal());
  game->PressButton(CmdStart);
  game->OpenSetupMenu();
  ASSERT_FALSE(game->menus().rulesEnabled);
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
  settings.Strength = 2;
  LoadWithStore(settings);
  game->OpenSetupMenu();
  game->SwitchJoker();
  EXPECT_EQ(store.written, std::vector<std::string>{"settings -1"});
}

}  // namespace
}  // namespace ratoba::testing
