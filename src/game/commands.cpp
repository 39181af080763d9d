// The buttons, the Game menu and the end of the program.
#include <algorithm>
#include <string>

#include "core/texts.h"
#include "game/game.h"

namespace ratoba {

void Game::PressButton(Button button) {
  Handle([&] { PressButtonNow(button); });
}

// A click reaches only a visible, enabled button.
void Game::PressButtonNow(Button button) {
  if (button < 0 || button >= ButtonCount || !model_.isButtonActive(button)) return;
  switch (button) {
    case CmdStart:
      StartGame();
      break;
    case CmdRetry:
      CommandRetry();
      break;
    case CmdSwap:
      CommandSwap();
      break;
    case CmdOkay:
      CommandOkay();
      break;
    case CmdPass:
      CommandPass();
      break;
    case CmdNext:
      StartHand(nullptr);
      break;
    case CmdQuit:
      CommandQuit();
      break;
    default:
      break;
  }
}

// The recorded deal is read and checked before anything changes; a record that is not a
// playable position is refused with a message and the table stays as it was.
void Game::CommandRetry() {
  RecordedDeal deal;
  std::string reason;
  if (!records_.RestoreDeal(deal, reason)) {
    table_.ShowMessage(std::string(texts::RetryRefused), std::string(texts::RetryRefusedCaption),
                       MessageIcon::Exclamation);
    return;
  }
  StartHand(&deal);
}

void Game::CommandQuit() {
  if (players_[0].Points > 0) {
    if (const auto saved = table_.OpenScoreWindow(players_[0].Points, handNumber_, 0, scoreBoard()))
      NoteSaved(SavedFile::Scores, *saved);
  }
  StopGame();
}

void Game::StopGame() {
  phase_ = Phase::Idle;
  model_.ShowPicture(PicGameTitle, true);
  model_.BringPictureToFront(PicGameTitle);
  ShowRulesLine();
  for (Button b : {CmdSwap, CmdOkay, CmdPass, CmdNext, CmdQuit}) model_.SetButton(b, false, false, RoleNone);
  // Buttons always stand in front of the table's pictures, the revolution mark included.
  model_.SetButton(CmdStart, true, true, RoleDefault);
  if (settings_.DebugOn) model_.SetButton(CmdRetry, true, true, RoleCancel);
}

void Game::MenuStop() {
  Handle([&] {
    if (menus_.stopEnabled) StopGame();
  });
}

void Game::MenuScore() {
  Handle([&] {
    if (const auto saved = table_.OpenScoreWindow(0, 0, 0, scoreBoard())) NoteSaved(SavedFile::Scores, *saved);
  });
}

void Game::OpenGameMenu() {
  menus_.stopEnabled = phase_ >= Phase::BetweenHands && phase_ <= Phase::Play;
  for (int i = 0; i < 3; ++i) {
    menus_.skillChecked[i] = settings_.Skill == i;
    menus_.skillEnabled[i] = phase_ == Phase::Idle;
  }
}

void Game::ChooseSkill(int skill) {
  Handle([&] {
    if (skill < 0 || skill > 2 || !menus_.skillEnabled[skill]) return;
    settings_.Skill = skill;
    SaveSettings();
  });
}

void Game::OpenSetupMenu() {
  if (phase_ == Phase::Startup || phase_ == Phase::Idle)
    menus_.rulesEnabled = true;
  else if (phase_ >= Phase::BetweenHands && phase_ <= Phase::Play)
    menus_.rulesEnabled = false;
}

void Game::SwitchJoker() {
  Handle([&] {
    if (!menus_.rulesEnabled) return;
    settings_.UseJoker = SwitchFlag(settings_.UseJoker);
    SaveSettings();
    ShowRulesLine();  // スペ3返し counts only with the joker
  });
}

void Game::SwitchDecay() {
  Handle([&] {
    if (!menus_.rulesEnabled) return;
    settings_.DecayOn = SwitchFlag(settings_.DecayOn);
    SaveSettings();
  });
}

// The strength chosen here is the one the computer seats play at from the next Start on.
void Game::ChooseStrength(int strength) {
  Handle([&] {
    if (!menus_.rulesEnabled || strength < 0 || strength >= StrengthLevels) return;
    settings_.Strength = strength;
    if (settingsStore_) NoteSaved(SavedFile::Settings, settingsStore_->WriteStrength(strength));
  });
}

// The rules chosen here are the ones a game plays from the next Start on.
void Game::ChooseLocalRules(LocalRules rules) {
  Handle([&] {
    if (!menus_.rulesEnabled) return;
    settings_.Rules = rules;
    if (settingsStore_) NoteSaved(SavedFile::Settings, settingsStore_->WriteRules(rules));
    ShowRulesLine();
  });
}

void Game::ChooseSeats(int seats) {
  Handle([&] {
    if (!IsSeatCount(seats)) return;
    SetSeats(seats);
    if (settingsStore_) NoteSaved(SavedFile::Settings, settingsStore_->WriteSeats(seats));
    ShowRulesLine();
    if (phase_ == Phase::Idle && handNumber_ == 0) LayOutTitleBacks();  // the title screen's table
  });
}

void Game::SaveSettings() {
  if (settingsStore_) NoteSaved(SavedFile::Settings, settingsStore_->WriteSettings(settings_));
}

void Game::NoteSaved(SavedFile file, WriteResult result) {
  const std::string before = saveNotices_.Line();
  const bool news = saveNotices_.Note(file, result);
  if (saveNotices_.Line() != before) table_.ShowNotice(saveNotices_.Line());
  if (news && observer_) observer_->OnSaveFailed(saveNotices_.Line());
}

void Game::SetDebug(bool on) { settings_.DebugOn = on ? -1 : 0; }

void Game::SetSeats(int seats) { settings_.Seats = std::clamp(seats, MinSeats, MaxSeats); }
void Game::SwitchSort() { settings_.SortOn = SwitchFlag(settings_.SortOn); }
void Game::SwitchProof() { settings_.ProofOn = SwitchFlag(settings_.ProofOn); }

void Game::CloseProgram() {
  if (ended_) return;
  if (!table_.QuitHelp())
    table_.ShowMessage(std::string(texts::HelpError), std::string(texts::AppTitle), MessageIcon::None);
  ended_ = true;
  table_.EndProgram();
}

}  // namespace ratoba
