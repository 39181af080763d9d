// What a seat may know, handed to its computer player (and to the hint), and the level it plays at.
#include <algorithm>

#include "ai/strong_player.h"
#include "game/game.h"

namespace ratoba {

// Seat 0 stays at level 0 whatever the setting. Fixed levels replace the setting for the other
// seats and may go down to RuleBlindLevel, while the setting itself is held at 0 or above.
void Game::TakeStrengths() {
  const int setting = std::clamp(static_cast<int>(settings_.Strength), 0, StrongestLevel);
  strengths_.fill(setting);
  strengths_[0] = 0;
  if (fixedStrengths_ != nullptr)
    for (Seat s = 1; s < MaxSeats; ++s)
      strengths_[s] = std::clamp((*fixedStrengths_)[s], RuleBlindLevel, StrongestLevel);
}

ComputerDecision Game::DecisionFor(Seat seat) {
  ComputerDecision decision;
  decision.level = strengths_[seat];
  decision.proofOn = settings_.ProofOn != 0;
  // The deck is built from the same random source, so an extra draw here would change later deals.
  if (decision.level > 0) decision.seed = DecisionSeed(random_.NextUniform());
  return decision;
}

SeatKnowledge Game::knowledgeOf(Seat seat) const {
  SeatKnowledge k;
  k.seat = seat;
  k.hand = hand_.hands[seat];
  k.dealt = players_[seat].Dealt;
  k.field = hand_.field;
  k.decayOn = settings_.DecayOn != 0;
  k.seats = seats_;
  int deck = 0;
  for (Seat s = 0; s < seats_; ++s) {
    k.titles[s] = players_[s].Title;
    k.cardsLeft[s] = players_[s].CardsLeft;
    deck += players_[s].Dealt;
  }
  // Summed from Dealt, which play does not lower as it does CardsLeft: 14 + 13 + 13 + 13 = 53
  // means the joker is in.
  k.jokerInDeck = deck > 52;
  k.places = hand_.places;
  k.lastPlayedSeat = hand_.lastPlayed;
  k.rules = hand_.rules;
  k.tableSuits = hand_.tableSuits;
  k.tableJoker = hand_.tableJoker;
  k.direction = hand_.direction;
  k.discarded = hand_.discarded;
  k.fouls = hand_.fouls;
  for (Seat s = 0; s < seats_; ++s)
    if (hand_.places[s] != 0) k.outTitles[s] = hand_.nextTitles[s];
  k.log = handLog_.cards;
  // A pointer to the game's own log, so it must not outlive the game.
  k.turns = &handLog_;
  // Its own part of the exchange; the cards the others swapped among themselves stay unseen.
  k.partner = seat;
  // Moves count from 1; without one for this seat, partner stays the seat itself.
  for (int m = 1; m <= exchangeMoveCount_; ++m) {
    const ExchangeMove& move = exchangeMoves_[m];
    if (move.giver == seat && k.givenCount < 2) {
      k.given[k.givenCount++] = move.card;
      k.partner = move.receiver;
    } else if (move.receiver == seat && k.receivedCount < 2) {
      k.received[k.receivedCount++] = move.card;
      k.partner = move.giver;
    }
  }
  return k;
}

}  // namespace ratoba
