// The human's selection: mouse presses on cards, the keyboard cursor and the keys of the table.
#include "game/game.h"

namespace ratoba {

void Game::MouseDown(int sprite) {
  Handle([&] {
    // The window delivers presses only to cards it shows.
    if (sprite < 0 || sprite >= SpriteCount || !model_.sprites[sprite].visible) return;
    PressCardByHand(sprite);
  });
}

// A press of the human's own (not the hint's), told to the observer when it moved the card.
void Game::PressCardByHand(int sprite) {
  const bool before = sprite >= 0 && sprite < SpriteCount && isRaised(sprite);
  PressCard(sprite);
  if (!observer_ || sprite < players_[0].FirstSprite || sprite > lastSprite(0) || isRaised(sprite) == before)
    return;
  observer_->OnRaise(hands()[0][sprite - players_[0].FirstSprite + 1], isRaised(sprite));
}

void Game::PressCard(int sprite) {
  if (phase_ != Phase::Exchange && phase_ != Phase::Play) return;
  if (phase_ == Phase::Exchange && humanExchangeAmount_ <= 0) {
    table_.Beep();
    return;
  }
  if (sprite < players_[0].FirstSprite || sprite > lastSprite(0)) return;
  // Only cards in the row reach here (the window presses shown cards only, the cursor rests on
  // cards), and a card in the row stands either raised or lowered.
  if (isRaised(sprite))
    LowerCard(sprite);
  else
    RaiseCard(sprite);
  if (phase_ == Phase::Exchange) {
    const bool complete = selectedCount_ == humanExchangeAmount_;
    model_.SetButton(CmdSwap, true, complete, RoleDefault);
  } else if (hand_.current != 0) {
    model_.SetButton(CmdOkay, true, false, RoleNone);
  } else if (HumanDiscards()) {
    model_.SetButton(CmdOkay, true, DiscardSelectionFits(), RoleDefault);
  } else {
    // Only the hint makes Pass the default; a press of a card gives it back its Esc role.
    if (model_.defaultButton == CmdPass) model_.SetButton(CmdPass, true, true, RoleCancel);
    PlayOrder order;
    model_.SetButton(CmdOkay, true, JudgeSelection(order), RoleDefault);
  }
}

void Game::LowerRaisedCards() {
  for (int s = players_[0].FirstSprite; s <= lastSprite(0); ++s)
    if (isRaised(s)) LowerCard(s);
}

SlotList Game::RaisedHumanSlots() const {
  SlotList raised;
  for (int s = players_[0].FirstSprite; s <= lastSprite(0); ++s)
    if (isRaised(s)) raised.Add(s - players_[0].FirstSprite + 1);
  return raised;
}

void Game::RaiseCard(int sprite) {
  model_.sprites[sprite].top -= RaiseHeight;
  SetRaised(sprite, true);
}

void Game::LowerCard(int sprite) {
  model_.sprites[sprite].top += RaiseHeight;
  SetRaised(sprite, false);
}

void Game::SetRaised(int sprite, bool raised) {
  if (raised_[sprite] == raised) return;
  raised_[sprite] = raised;
  selectedCount_ += raised ? 1 : -1;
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
  const int button = key == VkReturn ? model_.defaultButton : key == VkEscape ? model_.cancelButton : -1;
  if (key == VkReturn && observer_) TellIfEnterDoesNothing(button);
  if (button >= 0) PressButtonNow(static_cast<Button>(button));
}

// Enter on the human's turn or in his choice of the exchange that presses no button: his selection is
// no play, or not yet the cards he must give.
void Game::TellIfEnterDoesNothing(int button) {
  if (button >= 0 && model_.isButtonActive(static_cast<Button>(button))) return;
  if (phase_ == Phase::Play && hand_.current == 0 && model_.isButtonActive(CmdPass))
    observer_->OnRefused(0);
  else if (phase_ == Phase::Exchange && humanExchangeAmount_ > 0)
    observer_->OnRefused(humanExchangeAmount_);
}

bool Game::HandleKey(int key) {
  if (phase_ != Phase::Exchange && phase_ != Phase::Play) return false;
  if (phase_ == Phase::Exchange && humanExchangeAmount_ <= 0) {
    if (key != VkReturn) table_.Beep();
    return false;
  }
  switch (key) {
    case VkShift:
    case VkControl:
      if (!model_.isButtonActive(CmdPass)) return false;
      CommandPass();
      return true;
    case VkLeft:
    case VkRight:
      ToggleCursorMark();
      MoveCursor(key == VkLeft ? -1 : 1);
      return true;
    case VkUp:
      if (cursorSprite_ != 0 && !isRaised(cursorSprite_)) PressCardByHand(cursorSprite_);
      return true;
    case VkDown:
      if (cursorSprite_ != 0 && isRaised(cursorSprite_)) PressCardByHand(cursorSprite_);
      return true;
    case VkSpace:
      PressCardByHand(cursorSprite_);
      return true;
    default:
      return false;
  }
}

void Game::MoveCursor(int direction) {
  const int first = players_[0].FirstSprite, last = lastSprite(0);
  if (cursorSprite_ != 0)
    cursorSprite_ += direction;
  else
    cursorSprite_ = direction > 0 ? first : last;
  while (true) {
    if (cursorSprite_ < first || cursorSprite_ > last) {
      cursorSprite_ = 0;
      break;
    }
    if (hand_.hands[0][cursorSprite_ - first + 1] != NoCard) break;
    cursorSprite_ += direction;
  }
  if (cursorSprite_ != 0) ToggleCursorMark();
}

}  // namespace ratoba
