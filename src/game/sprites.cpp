// Card faces, the redraw of a row, the cursor mark and the slide of a play to the table.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ai/hand_analysis.h"
#include "game/game.h"
#include "game/pacing.h"

namespace ratoba {

void Game::SetCardFace(int sprite, CardCode card, Seat seat, bool faceUp) {
  Sprite& s = model_.sprites[sprite];
  // The conditional binds looser than ||, so any one of the three tests shows the face.
  s.picture = settings_.DebugOn || seat == 0 || faceUp ? card : CardBack;
  s.cursorMarked = false;  // a new picture replaces the marked image
}

void Game::DrawHand(Seat seat) {
  const PlayerRecord& player = players_[seat];
  // The loop runs to Dealt, not to the count n, so a sprite whose slot holds NoCard is hidden
  // instead of keeping its old card.
  const int n = CompactHand(hand_.hands[seat], player.Dealt);
  SortHand(hand_.hands[seat], n, hand_.field.OrderReversed() ? 2 : 1);
  for (int j = 1; j <= player.Dealt; ++j) {
    // Slot and sprite are paired by position: with FirstSprite 14, slot 3 is sprite 16. Sorting
    // moves cards between slots, so the faces must be set again.
    const int sprite = player.FirstSprite + j - 1;
    const CardCode card = hand_.hands[seat][j];
    if (card == NoCard) {
      HideCard(sprite);
      continue;
    }
    SetCardFace(sprite, card, seat, false);
    PlaceCard(sprite, CardX(seat, j), CardY(seat, j));
    model_.BringToFront(sprite);
    ShowCard(sprite);
  }
}

void Game::ResortHands() {
  if (cursorSprite_ != 0) {
    ToggleCursorMark();
    cursorSprite_ = 0;
  }
  DrawHand(0);
  if (settings_.DebugOn && settings_.SortOn)
    for (Seat s = 1; s < seats_; ++s) DrawHand(s);
}

void Game::ToggleCursorMark() {
  // Sprites start at 1, so a cursor of 0 fails this test and callers may toggle without checking
  // for one.
  if (cursorSprite_ < players_[0].FirstSprite || cursorSprite_ > lastSprite(0)) return;
  model_.sprites[cursorSprite_].cursorMarked = !model_.sprites[cursorSprite_].cursorMarked;
}

void Game::PlaceCard(int sprite, int left, int top) {
  model_.PlaceSprite(sprite, left, top);
  SetRaised(sprite, false);
}

void Game::HideCard(int sprite) {
  model_.sprites[sprite].visible = false;
  SetRaised(sprite, false);
}

void Game::HideTableSprites() {
  for (int i = FirstTableSprite; i <= LastTableSprite; ++i) HideCard(i);
}

// Moves a sprite from A to B in steps of about SlideStepPixels along the longer axis.
void Game::SlideSprite(int sprite, int ax, int ay, int bx, int by) {
  // A distance of half a step or less rounds to 0 steps, and the card then stays where it is.
  const int steps =
      RoundHalfEven(std::max(std::abs(bx - ax), std::abs(by - ay)) / static_cast<double>(SlideStepPixels));
  if (!table_.ShowsMotion()) {
    if (steps > 0) PlaceCard(sprite, bx, by);  // where the last step puts it (t is exactly 1)
    return;
  }
  for (int k = 1; k <= steps; ++k) {
    const double t = static_cast<double>(k) / steps;
    PlaceCard(sprite, static_cast<int>(std::floor(ax + (bx - ax) * t)),
              static_cast<int>(std::floor(ay + (by - ay) * t)));
    Repaint();
    Pause(SlideStepPauseMs);
  }
}

void Game::MovePlayToTable(Seat reveal) {
  const int n = tablePlayCount_;
  if (reveal != 0) {
    const Offset toward = TowardTable(reveal);  // never seat 0: its cards stand raised already
    for (int e = 1; e <= n; ++e) {
      const TablePlayEntry& entry = tablePlay_[e];
      SetCardFace(entry.sprite, entry.card, entry.seat, true);
      model_.sprites[entry.sprite].left += toward.dx;
      model_.sprites[entry.sprite].top += toward.dy;
      model_.BringToFront(entry.sprite);  // a moved card stands above its neighbours
    }
    Pause(LookPauseMs);
  }
  for (int i = 1; i <= n; ++i) {
    const int handSprite = tablePlay_[i].sprite;
    const Sprite& moving = model_.sprites[handSprite];
    model_.BringToFront(handSprite);
    SlideSprite(handSprite, moving.left, moving.top, TableX(i, n), TableRowY());
    Sprite& onTable = model_.sprites[TableSprite(i)];
    onTable.picture = moving.picture;
    onTable.cursorMarked = false;
    PlaceCard(TableSprite(i), moving.left, moving.top);
    ShowCard(TableSprite(i));
    model_.BringToFront(TableSprite(i));
    HideCard(handSprite);
    Repaint();
  }
}

}  // namespace ratoba
