// A file the game cannot write: the player is told in one line of the window and aloud, once when a kind
// of file begins to fail, and the game goes on and tries again at the next write.
#include <gtest/gtest.h>

#include "game/game_files.h"
#include "game/narrator.h"
#include "game/save_notices.h"
#include "game_harness.h"
#include "core/texts.h"
#include "store/small_disk.h"
#include "store/temp_folder.h"

namespace ratoba::testing {
namespace {

class ScriptedRecords final : public DealRecordStore {
 public:
  WriteResult RecordDeal(const Players&, const Hands&, LocalRules, int) override {
    ++deals;
    return answer;
  }
  bool RestoreDeal(RecordedDeal&, std::string& reason) override {
    reason = "nothing kept";
    return false;
  }
  WriteResult answer;
  int deals = 0;
};

const std::string SettingsFull = "設定を保存できませんでした：ディスクがいっぱいです";
const std::string SettingsLocked = "設定を保存できませんでした：フォルダに書き込めません";
const std::string RecordFull = "配札の記録を保存できませんでした：ディスクがいっぱいです";
const std::string ScoresFailed = "スコアを保存できませんでした：書き込みに失敗しました";

class SaveNoticesTest : public GameTest {
 protected:
  SaveNoticesTest() {
    narrator.listening = [] { return true; };
    narrator.speak = [this](const std::string& phrase) {
      if (phrase.find("保存できません") != std::string::npos) spoken.push_back(phrase);
    };
  }
  void LoadWithFiles(SettingsStore& settings, DealRecordStore& deals) {
    game = std::make_unique<Game>(GameServices{table, random, computer, deals, &narrator, &settings}, Settings{});
    game->Load();
  }
  void Start() {
    random.QueueDeal(StandardDeal());
    game->PressButton(CmdStart);
  }

  RecordingSettings store;
  ScriptedRecords deals;
  Narrator narrator;
  std::vector<std::string> spoken;  // the phrases about saving
};

TEST_F(SaveNoticesTest, AKindThatBeginsToFailIsToldOnceAndAgainOnlyAfterAWriteSucceeded) {
  LoadWithFiles(store, deals);
  store.answer = {WriteError::DiskFull};
  game->SwitchJoker();
  game->SwitchDecay();  // fails the same way: nothing new to tell
  EXPECT_EQ(table.notices, std::vector<std::string>{SettingsFull});
  EXPECT_EQ(spoken, std::vector<std::string>{SettingsFull});
  EXPECT_NE(game->settings().UseJoker, 0);  // kept for this run all the same
  EXPECT_NE(game->settings().DecayOn, 0);

  store.answer = {};
  game->ChooseStrength(1);  // tried again, and saved: the line goes
  store.answer = {WriteError::FolderNotWritable};
  game->ChooseLocalRules(LocalRules::All());
  EXPECT_EQ(store.written.size(), 4u);
  EXPECT_EQ(table.notices, (std::vector<std::string>{SettingsFull, "", SettingsLocked}));
  EXPECT_EQ(spoken, (std::vector<std::string>{SettingsFull, SettingsLocked}));
}

TEST_F(SaveNoticesTest, EachKindOfFileIsToldOnItsOwnAndTheLineShowsTheLatestThatStillFails) {
  LoadWithFiles(store, deals);
  deals.answer = {WriteError::DiskFull};
  Start();
  EXPECT_EQ(game->phase(), Phase::Exchange);  // the deal is played all the same
  game->MenuStop();
  store.answer = {WriteError::DiskFull};
  game->SwitchJoker();
  table.scoreSave = WriteResult{WriteError::Failed};
  game->MenuScore();
  table.scoreSave = WriteResult{};
  game->MenuScore();  // the scores are saved again: the settings' line is back, not told again
  table.scoreSave = std::nullopt;
  game->MenuScore();  // the window saved nothing: nothing changes
  EXPECT_EQ(table.notices, (std::vector<std::string>{RecordFull, SettingsFull, ScoresFailed, SettingsFull}));
  EXPECT_EQ(spoken, (std::vector<std::string>{RecordFull, SettingsFull, ScoresFailed}));

  deals.answer = {};
  Start();
  store.answer = {};
  game->MenuStop();
  game->SwitchJoker();
  EXPECT_EQ(table.notices.back(), "");  // nothing fails any more
  EXPECT_EQ(deals.deals, 2);
}

TEST_F(SaveNoticesTest, TheScoreWindowAtTheEndOfAGameTellsItsFailedSave) {
  LoadWithFiles(store, deals);
  Start();
  GameTestAccess::WaitAfterHand(*game, 1);
  GameTestAccess::SetPoints(*game, 0, 30);
  table.scoreSave = WriteResult{WriteError::Failed};
  game->PressButton(CmdQuit);
  ASSERT_EQ(table.scoreWindows.size(), 1u);
  EXPECT_EQ(table.notices, std::vector<std::string>{ScoresFailed});
  EXPECT_EQ(game->phase(), Phase::Idle);
}

// The real files of the game, on a disk that is full: the deal record and the settings are told.
TEST_F(SaveNoticesTest, OnAFullDiskTheRealFilesAreTold) {
  const auto answer = OnSmallDisk(
      SmallDisk::Full, [](const std::string&) {},
      [this](const std::string& folder) {
        ProgramPaths paths;
        paths.IniPath = folder + "/ratoba.INI";
        paths.CardFilePath = folder + "/Zcard.CRD";
        paths.CardFilePrefix = folder + "/Zcard.";
        FileSettingsStore settings(paths.IniPath);
        FileDealRecord records(paths);
        LoadWithFiles(settings, records);
        Start();
        game->MenuStop();
        game->SwitchJoker();
        std::string told;
        for (const std::string& line : table.notices) told += line + "\n";
        return told;
      });
  if (!answer) GTEST_SKIP() << "no tmpfs can be mounted here (it needs root)";
  EXPECT_EQ(*answer, RecordFull + "\n" + SettingsFull + "\n");
}

TEST(TellTooLargeSettingsFile, TheMessageIsCaptionedAsTheWindowIs) {
  TempFolder folder;
  const std::string ini = folder.File("ratoba.INI");
  SilentTable table;
  TellTooLargeSettingsFile(table, ini);  // none there: nothing to tell
  WriteBytes(ini, std::string(MaxProfileBytes + 1, '\n'));
  TellTooLargeSettingsFile(table, ini);
  ASSERT_EQ(table.messages.size(), 1u);
  EXPECT_EQ(table.messages[0].caption, "ラトバ");
  EXPECT_EQ(table.messages[0].text, texts::SettingsFileTooLarge(ini));
}

TEST(NotSavedLine, NamesTheFileAndTheReason) {
  EXPECT_EQ(NotSavedLine(SavedFile::Scores, WriteError::TooLarge),
            "スコアを保存できませんでした：ファイルが大きすぎます");
  EXPECT_EQ(NotSavedLine(SavedFile::DealRecord, WriteError::NoFolder),
            "配札の記録を保存できませんでした：フォルダが見つかりません");
}

}  // namespace
}  // namespace ratoba::testing
