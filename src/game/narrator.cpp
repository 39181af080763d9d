/*
 * Turns each game event into phrases built by spoken.h and hands them through Say to the speak
 * callback. Every handler asks Listening() before it builds a phrase, and seats are worded through
 * At(), so the number of seats is asked anew each time. The only state kept between events is the
 * titles stored by OnDeal, which OnPick reads to name the exchange partner; a deal must therefore
 * be reported before its picks.
 */
#include "game/narrator.h"

#include "core/hand_result.h"
#include "core/texts.h"
#include "game/spoken.h"

namespace ratoba {

// An empty phrase means there is nothing to tell, as when ExchangePhrase finds no card given or
// received by the human. An unset std::function throws when called, so callers pass Listening()
// first, which tests speak.
void Narrator::Say(const std::string& phrase) const {
  if (!phrase.empty()) speak(phrase);
}

void Narrator::OnDeal(int handNumber, const Players& players, const Hands&, Seat) {
  // Stored even while nobody listens, because listening may begin between the deal and the
  // exchange. Clearing first leaves no old title in seats this game does not use.
  titles_ = {};
  for (Seat s = 0; s < Seats() && s < MaxSeats; ++s) titles_[s] = players[s].Title;
  if (!Listening()) return;
  Say(DealPhrase(handNumber, players[0].Dealt));
  Say(TitlesPhrase(players, Seats()));
}

// The human's exchange waits: the cards proposed (or forced) stand raised.
void Narrator::OnPick(Seat seat, const HandRow& hand, int, int amount, const SlotList& slots) {
  if (seat != 0 || amount == 0 || !Listening()) return;
  Seat partner = 0;
  // The two sides of an exchange have opposite amounts: if the human's is 2, his partner is the
  // seat whose title gives -2.
  for (Seat s = 1; s < Seats() && s < MaxSeats; ++s)
    if (ExchangeAmountOf(titles_[s], Seats()) == -amount) partner = s;
  Say(ExchangeWaitPhrase(At(partner), amount, CardsAt(hand, slots)));
}

void Narrator::OnRaise(CardCode card, bool raised) {
  if (Listening()) Say(RaisePhrase(card, raised));
}

void Narrator::OnHint(const HandRow& hand, int kind, const SlotList& slots) {
  if (Listening()) Say(HintPhrase(kind, CardsAt(hand, slots)));
}

void Narrator::OnRefused(int want) {
  if (Listening()) Say(RefusedPhrase(want));
}

void Narrator::OnExchange(std::span<const PassedCard> cards) {
  if (Listening()) Say(ExchangePhrase(cards, Seats()));
}

// The order's slots point into the row as it stood before the play, so the cards are read from
// there.
void Narrator::OnPlay(Seat seat, const HandRow& before, int, const FieldState&, const PlayOrder& order) {
  if (Listening()) Say(PlayPhrase(At(seat), order.Kind, CardsOfPlay(before, order)));
}

void Narrator::OnPass(Seat seat, const HandRow&, int, const FieldState&) {
  if (Listening()) Say(PassPhrase(At(seat)));
}

void Narrator::OnRevolution(bool revolution) {
  if (Listening()) Say(RevolutionPhrase(revolution));
}

// Only the human's turn is told: a computer's turn is heard through its play or its pass.
void Narrator::OnTurn(Seat seat) {
  if (seat == 0 && Listening()) Say(TurnPhrase(At(seat)));
}

void Narrator::OnClear() {
  if (Listening()) Say(ClearPhrase());
}

void Narrator::OnOut(Seat seat, int place) {
  if (Listening()) Say(OutPhrase(At(seat), place));
}

void Narrator::OnCut(Seat) {
  if (Listening()) Say(RuleName(LocalRule::EightCut));
}

void Narrator::OnSpadeThree(Seat) {
  if (Listening()) Say(RuleName(LocalRule::SpadeThree));
}

// The jack back's end is heard in the clearing of the table.
void Narrator::OnJackBack(bool on) {
  if (on && Listening()) Say(RuleName(LocalRule::JackBack));
}

void Narrator::OnLock(std::uint8_t suits) {
  if (suits != 0 && Listening()) Say(LockPhrase(suits));
}

void Narrator::OnSkip(Seat, std::span<const Seat> skipped) {
  if (Listening()) Say(SkipPhrase(std::vector<Seat>(skipped.begin(), skipped.end()), Seats()));
}

void Narrator::OnDirection(int direction) {
  if (Listening()) Say(DirectionPhrase(direction));
}

// Only the human is told he may discard: a computer's discard is heard when it is made.
void Narrator::OnDiscardDue(Seat seat, int most) {
  if (seat == 0 && Listening()) Say(DiscardDuePhrase(most));
}

void Narrator::OnDiscard(Seat, std::span<const CardCode> cards) {
  if (Listening()) Say(DiscardPhrase(static_cast<int>(cards.size())));
}

void Narrator::OnFoul(Seat seat, int) {
  if (Listening()) Say(FoulPhrase(At(seat)));
}

void Narrator::OnUpheaval(Seat, Seat) {
  if (Listening()) Say(RuleName(LocalRule::Upheaval));
}

void Narrator::OnRefusal(const std::string& reason) {
  if (Listening()) Say(reason);
}

void Narrator::OnSaveFailed(const std::string& line) {
  if (Listening()) Say(line);
}

void Narrator::OnEnd(const Players& players) {
  if (!Listening()) return;
  const auto lines = ResultLines(players[0], Seats());
  Say(WithoutWideSpaces(lines[0]) + std::string(texts::SpokenComma) + WithoutWideSpaces(lines[1]));
}

}  // namespace ratoba
