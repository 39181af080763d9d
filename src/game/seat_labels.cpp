// The title and score labels beside each seat.
#include <string>

#include "core/texts.h"
#include "game/game.h"

namespace ratoba {

void Game::DrawTitleLabel(Seat seat, bool highlight) {
  model_.titleLabels[seat] = {std::string(texts::TitleText(players_[seat].Title)), highlight};
}

void Game::DrawScoreLabel(Seat seat) {
  const int points = players_[seat].Points;
  model_.scoreLabels[seat] = {(points > 0 ? "+" : "") + std::to_string(points), false};
}

void Game::ShowSeatLabels() {
  for (Seat s = 0; s < SeatCount; ++s) {
    DrawTitleLabel(s, false);
    model_.ShowPicture(PicTitleLabel(s), true);
  }
  for (Seat s = 0; s < SeatCount; ++s) {
    DrawScoreLabel(s);
    model_.ShowPicture(PicScoreLabel(s), true);
  }
}

}  // namespace ratoba
