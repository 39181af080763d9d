// The buttons, the Game menu and the end of the program.
#include <string>

#include "core/texts.h"
#include "game/game.h"

namespace ratoba {

void Game::PressButton(Button button) {
  Handle([&] { PressButtonNow(button); });
}

// A click reaches only a visible, enabled button.
void Game::PressButtonNow(Button button) {
  if (button < 0 || button >= ButtonCount || !model.ButtonActive(button)) return;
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
  if (players[0].Points > 0) {
    CandidateScore = players[0].Points;
    CandidateHands = HandNumber;
    CandidateReserved = 0;
    table_.OpenScoreWindow(CandidateScore, CandidateHands, CandidateReserved);
  }
  StopGame();
}

void Game::StopGame() {
  Phase = PhaseIdle;
  model.ShowPicture(PicTitle, true);
  model.BringPictureToFront(PicTitle);
  for (Button b : {CmdSwap, CmdOkay, CmdPass, CmdNext, CmdQuit}) model.SetButton(b, false, false, RoleNone);
  // Buttons always stand in front of the table's pictures, the revolution mark included.
  model.SetButton(CmdStart, true, true, RoleDefault);
  if (settings.DebugOn) model.SetButton(CmdRetry, true, true, RoleCancel);
}

void Game::MenuStop() {
  Handle([&] {
    if (menuStopEnabled) StopGame();
  });
}

void Game::MenuScore() {
  Handle([&] {
    CandidateScore = CandidateHands = CandidateReserved = 0;
    table_.OpenScoreWindow(0, 0, 0);
  });
}

void Game::OpenGameMenu() {
  menuStopEnabled = Phase >= PhaseBetweenHands && Phase <= PhasePlay;
  for (int i = 0; i < 3; ++i) {
    menuSkillChecked[i] = settings.Skill == i;
    menuSkillEnabled[i] = Phase == PhaseIdle;
  }
}

void Game::ChooseSkill(int skill) {
  Handle([&] {
    if (skill < 0 || skill > 2 || !menuSkillEnabled[skill]) return;
    settings.Skill = skill;
    SaveSettings();
  });
}

void Game::OpenSetupMenu() {
  if (Phase == PhaseStartup || Phase == PhaseIdle)
    menuRulesEnabled = true;
  else if (Phase >= PhaseBetweenHands && Phase <= PhasePlay)
    menuRulesEnabled = false;
}

void Game::SwitchJoker() {
  Handle([&] {
    if (!menuRulesEnabled) return;
    settings.UseJoker = SwitchFlag(settings.UseJoker);
    SaveSettings();
  });
}

void Game::SwitchDecay() {
  Handle([&] {
    if (!menuRulesEnabled) return;
    settings.DecayOn = SwitchFlag(settings.DecayOn);
    SaveSettings();
  });
}

void Game::SaveSettings() {
  if (settingsStore_) settingsStore_->WriteSettings(settings);
}

void Game::SetDebug(bool on) { settings.DebugOn = on ? -1 : 0; }
void Game::SwitchSort() { settings.SortOn = SwitchFlag(settings.SortOn); }
void Game::SwitchProof() { settings.ProofOn = SwitchFlag(settings.ProofOn); }

void Game::CloseProgram() {
  if (ended) return;
  if (!table_.QuitHelp())
    table_.ShowMessage(std::string(texts::HelpError), std::string(texts::AppTitle), MessageIcon::None);
  ended = true;
  table_.EndProgram();
}

}  // namespace ratoba
