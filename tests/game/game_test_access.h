// The tests' one way into a game's private state: a few deliberate moves that set up positions
// the real play would take many hands to reach. Everything else a test does goes through the
// game's handlers and is read back through its const accessors.
#pragma once

#include <vector>

#include "game/game.h"

namespace ratoba {

class GameTestAccess {
 public:
  // Mid-hand: puts the given cards into slots 1.. of each seat's row (seat 0 first), every card
  // face up and lowered in its place; the other slots empty.
  static void SetHands(Game& game, const std::vector<std::vector<CardCode>>& rows) {
    for (Seat s = 0; s < DefaultSeats; ++s) {
      PlayerRecord& p = game.players_[s];
      HandRow& hand = game.hand_.hands[s];
      hand.fill(NoCard);
      for (size_t i = 0; i < rows[s].size(); ++i) hand[i + 1] = rows[s][i];
      p.CardsLeft = static_cast<int>(rows[s].size());
      game.hand_.cardsLeft[s] = p.CardsLeft;
      for (int j = 1; j <= p.Dealt; ++j) {
        const int sprite = p.FirstSprite + j - 1;
        game.model_.sprites[sprite].picture = hand[j];
        game.PlaceCard(sprite, CardX(s, j), CardY(s, j));
        if (hand[j] != NoCard)
          game.ShowCard(sprite);
        else
          game.HideCard(sprite);
      }
    }
  }
  // Takes the card out of the seat's slot and hides its sprite, leaving a gap in the row.
  static void RemoveCard(Game& game, Seat seat, int slot) {
    if (game.hand_.hands[seat][slot] != NoCard) --game.hand_.cardsLeft[seat];
    game.hand_.hands[seat][slot] = NoCard;
    game.HideCard(game.players_[seat].FirstSprite + slot - 1);
  }
  static void SetPoints(Game& game, Seat seat, int points) { game.players_[seat].Points = points; }
  // The result panel of hand handNumber waits: Quit stands ready as the cancel button.
  static void WaitAfterHand(Game& game, int handNumber) {
    game.phase_ = Phase::BetweenHands;
    game.handNumber_ = handNumber;
    game.model_.SetButton(CmdQuit, true, true, RoleCancel);
  }
};

}  // namespace ratoba
