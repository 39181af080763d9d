// The title screen: the title picture, three face-down hands and a fanned hand for the human.
#include "game/game.h"

namespace ratoba {

void Game::ShowTitleScreen() {
  model.ShowPicture(PicTitle, true);
  model.SetButton(CmdStart, true, false, RoleNone);
  if (settings.DebugOn) model.SetButton(CmdRetry, true, false, RoleNone);
  Repaint();
  model.CreateSprites();
  for (Seat seat = 1; seat < SeatCount; ++seat) {
    for (int i = 1; i <= 13; ++i) {
      const int sprite = 13 * seat + i;
      SetCardFace(sprite, CardBack, seat, false);
      model.PlaceSprite(sprite, CardX(seat, i), CardY(seat, i));
      model.BringToFront(sprite);
      model.sprites[sprite].visible = true;
    }
  }
  BuildDeck(deck, 1, random_);
  for (int i = 1; i <= 13; ++i) {
    SetCardFace(i, DrawCard(deck), 0, false);
    model.PlaceSprite(i, CardX(0, i), CardY(0, i));
    model.BringToFront(i);
  }
  model.sprites[13].left = CardX(0, 1);
  model.sprites[13].visible = true;
  for (int k = 0; k <= 240; k += 2) {
    model.sprites[13].left = CardX(0, 1) + k;
    if (k % 20 == 0) model.sprites[k / 20 + 1].visible = true;
    Repaint();
  }
  model.SetButton(CmdStart, true, true, RoleDefault);
  if (settings.DebugOn) model.SetButton(CmdRetry, true, true, RoleCancel);
}

}  // namespace ratoba
