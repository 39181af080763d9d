// Card faces, the redraw of a row, the cursor mark and the slide of a play to the table.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ai/hand_analysis.h"
#include "game/game.h"

namespace ratoba {

void Game::SetCardFace(int sprite, CardCode card, Seat seat, bool faceUp) {
  Sprite& s = model.sprites[sprite];
  s.picture = settings.DebugOn || seat == 0 || faceUp ? card : CardBack;
  s.cursorMarked = false;  // a new picture replaces the marked image
}

void Game::DrawHand(Seat seat) {
  const PlayerRecord& player = players[seat];
  const int n = CompactHand(hands[seat], player.Dealt);
  SortHand(hands[seat], n, field.Revolution ? 2 : 1);
  for (int j = 1; j <= player.Dealt; ++j) {
    const int sprite = player.FirstSprite + j - 1;
    const CardCode card = hands[seat][j];
    if (card == NoCard) {
      model.sprites[sprite].visible = false;
      continue;
    }
    SetCardFace(sprite, card, seat, false);
    model.PlaceSprite(sprite, CardX(seat, j), CardY(seat, j));
    model.BringToFront(sprite);
    model.sprites[sprite].visible = true;
  }
}

void Game::ResortHands() {
  if (CursorSprite != 0) {
    ToggleCursorMark();
    CursorSprite = 0;
  }
  DrawHand(0);
  SelectedCount = 0;
  if (settings.DebugOn && settings.SortOn)
    for (Seat s = 1; s < SeatCount; ++s) DrawHand(s);
}

void Game::ToggleCursorMark() {
  if (CursorSprite < players[0].FirstSprite || CursorSprite > LastSprite(0)) return;
  model.sprites[CursorSprite].cursorMarked = !model.sprites[CursorSprite].cursorMarked;
}

void Game::HideTableSprites() {
  for (int i = FirstTableSprite; i <= LastTableSprite; ++i) model.sprites[i].visible = false;
}

// Moves a sprite from A to B in steps of about 16 px along the longer axis, 10 ms apart.
void Game::SlideSprite(int sprite, int ax, int ay, int bx, int by) {
  const int steps = RoundHalfEven(std::max(std::abs(bx - ax), std::abs(by - ay)) / 16.0);
  for (int k = 1; k <= steps; ++k) {
    const double t = static_cast<double>(k) / steps;
    model.PlaceSprite(sprite, static_cast<int>(std::floor(ax + (bx - ax) * t)),
                      static_cast<int>(std::floor(ay + (by - ay) * t)));
    Repaint();
    Pause(10);
  }
}

void Game::MovePlayToTable(Seat reveal) {
  const int n = TablePlayCount;
  if (reveal != 0) {
    const Offset toward = TowardTable(CurrentSeat);  // never seat 0: its cards stand raised already
    for (int e = 1; e <= n; ++e) {
      const TablePlayEntry& entry = TablePlay[e];
      SetCardFace(entry.Sprite, entry.Card, entry.Seat, true);
      model.sprites[entry.Sprite].left += toward.dx;
      model.sprites[entry.Sprite].top += toward.dy;
    }
    Pause(500);
  }
  for (int i = 1; i <= n; ++i) {
    const int handSprite = TablePlay[i].Sprite;
    const Sprite& moving = model.sprites[handSprite];
    model.BringToFront(handSprite);
    SlideSprite(handSprite, moving.left, moving.top, TableX(i, n), TableRowY());
    Sprite& onTable = model.sprites[TableSprite(i)];
    onTable.picture = moving.picture;
    onTable.cursorMarked = false;
    model.PlaceSprite(TableSprite(i), moving.left, moving.top);
    onTable.visible = true;
    model.BringToFront(TableSprite(i));
    model.sprites[handSprite].visible = false;
    Repaint();
  }
}

}  // namespace ratoba
