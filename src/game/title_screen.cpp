// The title screen: the title picture, three face-down hands_ and a fanned hand for the human.
#include "game/game.h"

namespace ratoba {

void Game::ShowTitleScreen() {
  model_.ShowPicture(PicGameTitle, true);
  model_.SetButton(CmdStart, true, false, RoleNone);
  if (settings_.DebugOn) model_.SetButton(CmdRetry, true, false, RoleNone);
  Repaint();
  model_.CreateSprites();
  for (Seat seat = 1; seat < SeatCount; ++seat) {
    for (int i = 1; i <= 13; ++i) {
      const int sprite = 13 * seat + i;
      SetCardFace(sprite, CardBack, seat, false);
      PlaceCard(sprite, CardX(seat, i), CardY(seat, i));
      model_.BringToFront(sprite);
      ShowCard(sprite);
    }
  }
  BuildDeck(deck_, 1, random_);
  for (int i = 1; i <= 13; ++i) {
    SetCardFace(i, DrawCard(deck_), 0, false);
    PlaceCard(i, CardX(0, i), CardY(0, i));
    model_.BringToFront(i);
  }
  model_.sprites[13].left = CardX(0, 1);
  ShowCard(13);
  for (int k = 0; k <= 240; k += 2) {
    model_.sprites[13].left = CardX(0, 1) + k;
    if (k % 20 == 0) ShowCard(k / 20 + 1);
    Repaint();
  }
  model_.SetButton(CmdStart, true, true, RoleDefault);
  if (settings_.DebugOn) model_.SetButton(CmdRetry, true, true, RoleCancel);
}

}  // namespace ratoba
