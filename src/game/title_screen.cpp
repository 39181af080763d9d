// The title screen: the title picture, three face-down hands and a fanned hand for the human.
#include "game/game.h"

namespace ratoba {

namespace {
constexpr int TitleHandCards = 13;  // each seat shows a hand of 13
constexpr int FanStepPixels = 2;    // the fanning card moves this far from one frame to the next
}  // namespace

void Game::ShowTitleScreen() {
  model_.ShowPicture(PicGameTitle, true);
  model_.SetButton(CmdStart, true, false, RoleNone);
  if (settings_.DebugOn) model_.SetButton(CmdRetry, true, false, RoleNone);
  Repaint();
  model_.CreateSprites();
  for (Seat seat = 1; seat < SeatCount; ++seat) {
    for (int i = 1; i <= TitleHandCards; ++i) {
      const int sprite = TitleHandCards * seat + i;
      SetCardFace(sprite, CardBack, seat, false);
      PlaceCard(sprite, CardX(seat, i), CardY(seat, i));
      model_.BringToFront(sprite);
      ShowCard(sprite);
    }
  }
  BuildDeck(deck_, LeaveOutJoker, random_);
  for (int i = 1; i <= TitleHandCards; ++i) {
    SetCardFace(i, DrawCard(deck_), 0, false);
    PlaceCard(i, CardX(0, i), CardY(0, i));
    model_.BringToFront(i);
  }
  // The last card fans out along the row from the first slot; each slot's card shows as the
  // fanning card passes it.
  const int fanning = TitleHandCards, spacing = CardX(0, 2) - CardX(0, 1);
  model_.sprites[fanning].left = CardX(0, 1);
  ShowCard(fanning);
  for (int k = 0; k <= (TitleHandCards - 1) * spacing; k += FanStepPixels) {
    model_.sprites[fanning].left = CardX(0, 1) + k;
    if (k % spacing == 0) ShowCard(k / spacing + 1);
    table_.ShowFrame();
  }
  model_.SetButton(CmdStart, true, true, RoleDefault);
  if (settings_.DebugOn) model_.SetButton(CmdRetry, true, true, RoleCancel);
}

}  // namespace ratoba
