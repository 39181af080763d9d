// The title and score labels beside each seat.
#include <string>

#include "core/texts.h"
#include "game/game.h"

namespace ratoba {

void Game::DrawTitleLabel(Seat seat, bool highlight) {
  // Most calls only move the highlight: the text is written when it changes.
  auto& label = model_.titleLabels[seat];
  const std::string_view text = texts::TitleText(players_[seat].Title, seats_);
  if (label.text != text) label.text = text;
  label.highlighted = highlight;
}

void Game::DrawScoreLabel(Seat seat) {
  const int points = players_[seat].Points;
  model_.scoreLabels[seat] = {(points > 0 ? "+" : "") + std::to_string(points), false};
}

void Game::ShowSeatLabels() {
  for (Seat s = 0; s < seats_; ++s) {
    DrawTitleLabel(s, false);
    model_.ShowPicture(PicTitleLabel(s), true);
  }
  for (Seat s = 0; s < seats_; ++s) {
    DrawScoreLabel(s);
    model_.ShowPicture(PicScoreLabel(s), true);
  }
}

}  // namespace ratoba
