// The human's selection: mouse presses on cards, the keyboard cursor and the keys of the table.
#include "game/game.h"

namespace ratoba {

void Game::MouseDown(int sprite) {
  Handle([&] {
    // The window delivers presses only to cards it shows.
    if (sprite < 0 || sprite >= SpriteCount || !model.sprites[sprite].visible) return;
    PressCard(sprite);
  });
}

void Game::PressCard(int sprite) {
  if (Phase != PhaseExchange && Phase != PhasePlay) return;
  if (Phase == PhaseExchange && HumanExchangeAmount <= 0) {
    table_.Beep();
    return;
  }
  if (sprite < players[0].FirstSprite || sprite > LastSprite(0)) return;
  if (IsLowered(sprite)) {
    model.sprites[sprite].top -= RaiseHeight;
    ++SelectedCount;
  } else if (IsRaised(sprite)) {
    model.sprites[sprite].top += RaiseHeight;
    --SelectedCount;
  } else {
    return;
  }
  if (Phase == PhaseExchange) {
    const bool complete = SelectedCount == HumanExchangeAmount;
    model.SetButton(CmdSwap, true, complete, RoleDefault);
  } else if (CurrentSeat != 0) {
    model.SetButton(CmdOkay, true, false, RoleNone);
  } else {
    PlayOrder order;
    model.SetButton(CmdOkay, true, JudgeSelection(order), RoleDefault);
  }
}

void Game::LowerRaisedCards() {
  for (int s = players[0].FirstSprite; s <= LastSprite(0); ++s)
    if (IsRaised(s)) model.sprites[s].top += RaiseHeight;
  SelectedCount = 0;
}

bool Game::KeyDown(int key) {
  bool consumed = false;
  Handle([&] {
    consumed = HandleKey(key);
    if (!consumed) ClickDefaultOrCancel(key);
  });
  return consumed;
}

// A key that passes on reaches the buttons: Enter presses the default one, Esc the cancel one.
void Game::ClickDefaultOrCancel(int key) {
  const int button = key == VkReturn ? model.defaultButton : key == VkEscape ? model.cancelButton : -1;
  if (button >= 0) PressButtonNow(static_cast<Button>(button));
}

bool Game::HandleKey(int key) {
  if (Phase != PhaseExchange && Phase != PhasePlay) return false;
  if (Phase == PhaseExchange && HumanExchangeAmount <= 0) {
    if (key != VkReturn) table_.Beep();
    return false;
  }
  switch (key) {
    case VkShift:
    case VkControl:
      if (!model.ButtonActive(CmdPass)) return false;
      CommandPass();
      return true;
    case VkLeft:
    case VkRight:
      ToggleCursorMark();
      MoveCursor(key == VkLeft ? -1 : 1);
      return true;
    case VkUp:
      if (CursorSprite != 0 && IsLowered(CursorSprite)) PressCard(CursorSprite);
      return true;
    case VkDown:
      if (CursorSprite != 0 && IsRaised(CursorSprite)) PressCard(CursorSprite);
      return true;
    case VkSpace:
      PressCard(CursorSprite);
      return true;
    default:
      return false;
  }
}

void Game::MoveCursor(int direction) {
  const int first = players[0].FirstSprite, last = LastSprite(0);
  if (CursorSprite != 0)
    CursorSprite += direction;
  else
    CursorSprite = direction > 0 ? first : last;
  while (true) {
    if (CursorSprite < first || CursorSprite > last) {
      CursorSprite = 0;
      break;
    }
    if (hands[0][CursorSprite - first + 1] != NoCard) break;
    CursorSprite += direction;
  }
  if (CursorSprite != 0) ToggleCursorMark();
}

}  // namespace ratoba
