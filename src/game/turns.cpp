// Turns: the computer players' ticks, the human's OK and Pass, and what each turn shows. The rules
// of a turn are the hand state's (ApplyTurn); the game lays the cards on the table, flashes the
// revolution, clears the table and hands the turn on as the effects it reports say.
#include "ai/discard_choice.h"
#include "ai/strong_player.h"
#include "core/rules.h"
#include "game/game.h"
#include "game/pacing.h"
#include "game/spoken.h"

namespace ratoba {
namespace {

// A discard of the chosen slots, in their order.
PlayOrder DiscardOf(const SlotList& chosen) {
  PlayOrder discard;
  for (int e = 1; e <= chosen.Count; ++e) discard.Slots[++discard.Count] = chosen.Slots[e];
  return discard;
}

}  // namespace

void Game::PlayComputerTurn() {
  if (phase_ != Phase::Play) {
    EnablePaceMaker(false);
    return;
  }
  model_.ShowPicture(PicPassMark(previousSeat_), false);
  if (hand_.current == 0) {
    EnablePaceMaker(false);
    return;
  }
  const Seat seat = hand_.current;
  if (hand_.discardDue > 0) {
    Discard(seat, ComputerDiscard(seat));
    return;
  }
  TakeTurn(seat, computer_.ChoosePlay(knowledgeOf(seat), DecisionFor(seat)));
}

// Applies the seat's play or pass and shows it. A player that does not know a house rule may
// propose what the rule forbids: a legal turn then stands in for it.
void Game::TakeTurn(Seat seat, PlayOrder order) {
  const HandRow before = hand_.hands[seat];
  const FieldState field = hand_.field;
  TurnEffects effects;
  if (!ApplyTurn(hand_, order, table_, &effects)) {
    order = FallbackTurn(hand_);
    ApplyTurn(hand_, order, table_, &effects);
  }
  TakeOverCounts();
  if (order.Kind != PlayNone)
    ShowPlay(seat, before, field, order);
  else
    ShowPass(seat, before, field);
  FollowEffects(seat, effects);
}

// The seat's cards leave its row for the table.
void Game::ShowPlay(Seat seat, const HandRow& before, const FieldState& field, const PlayOrder& order) {
  if (observer_) observer_->OnPlay(seat, before, players_[seat].Dealt, field, order);
  const PlayerRecord& player = players_[seat];
  tablePlayCount_ = order.Count;
  std::array<CardCode, MaxPlayCards> cards{};
  for (int e = 1; e <= order.Count; ++e) {
    const int slot = order.Slots[e];
    tablePlay_[e] = {player.FirstSprite + slot - 1, before[slot], seat};
    cards[e - 1] = before[slot];
  }
  handLog_.Record(seat, field, cards.data(), order.Count);
  MovePlayToTable(seat);
  CountPlayedRanks();
}

void Game::ShowPass(Seat seat, const HandRow& before, const FieldState& field) {
  if (observer_) observer_->OnPass(seat, before, players_[seat].Dealt, field);
  handLog_.Record(seat, field, nullptr, 0);
  model_.ShowPicture(PicPassMark(seat), true);
  Pause(LookPauseMs);
}

void Game::CountPlayedRanks() {
  for (int e = 1; e <= tablePlayCount_; ++e) {
    const CardCode card = tablePlay_[e].card;
    if (IsJoker(card)) continue;
    if (++playedCount_[RankOf(card)] > 4) ReportInternalError(RankPlayedFiveTimes);
  }
}

bool Game::JudgeSelection(PlayOrder& order) {
  RaisedSlots raised{};
  const PlayerRecord& human = players_[0];
  for (int slot = 1; slot <= human.Dealt; ++slot) raised[slot] = isRaised(human.FirstSprite + slot - 1);
  const SelectionVerdict verdict =
      CheckSelection(hand_.hands[0], human.Dealt, raised, selectedCount_, hand_.field, table_, hand_.rules);
  order = verdict.Order;
  ShowRefusal(verdict.Legal ? RuleRefusal::None : verdict.Refusal);
  return verdict.Legal;
}

void Game::CommandOkay() {
  if (HumanDiscards()) {
    CommandDiscard(true);
    return;
  }
  PlayOrder order;
  if (!JudgeSelection(order)) {
    ReportInternalError(IllegalOkay);
    return;
  }
  ToggleCursorMark();
  cursorSprite_ = 0;
  model_.SetButton(CmdOkay, true, false, RoleNone);
  model_.SetButton(CmdPass, true, false, RoleNone);
  model_.ShowPicture(PicPassMark(previousSeat_), false);
  TakeTurn(0, order);
}

// The seat's discard after tens (none when the rules refuse it); the cards leave play unseen on
// the table.
void Game::Discard(Seat seat, PlayOrder discard) {
  const HandRow before = hand_.hands[seat];
  TurnEffects effects;
  if (!ApplyTurn(hand_, discard, table_, &effects)) {
    discard = PlayOrder{};
    ApplyTurn(hand_, discard, table_, &effects);
  }
  TakeOverCounts();
  if (observer_) observer_->OnDiscard(seat, CardsOfPlay(before, discard));
  if (discard.Count > 0) {
    if (seat != 0) TurnDiscardsUp(seat, before, discard);
    FlashEffect(DiscardPhrase(discard.Count));
  }
  for (int e = 1; e <= discard.Count; ++e) HideCard(players_[seat].FirstSprite + discard.Slots[e] - 1);
  FollowEffects(seat, effects);
}

// What a computer seat discards after tens: the planner's choice among its cards (none for the
// planner blind to the rules).
PlayOrder Game::ComputerDiscard(Seat seat) {
  return DiscardOf(computer_.ChooseDiscard(knowledgeOf(seat), hand_.discardDue, strengths_[seat]));
}

bool Game::HumanDiscards() const {
  return phase_ == Phase::Play && hand_.current == 0 && hand_.discardDue > 0;
}

// The human's turn to discard: his row stays active, the OK button discards the raised cards and
// Pass discards none.
void Game::OfferDiscard() {
  model_.okayDiscards = true;
  model_.SetButton(CmdOkay, true, DiscardSelectionFits(), RoleDefault);
  model_.SetButton(CmdPass, true, true, RoleCancel);
}

bool Game::DiscardSelectionFits() const { return selectedCount_ >= 1 && selectedCount_ <= hand_.discardDue; }

void Game::CommandDiscard(bool raised) {
  if (raised && !DiscardSelectionFits()) return;
  const PlayOrder discard = DiscardOf(raised ? RaisedHumanSlots() : SlotList{});
  ToggleCursorMark();
  cursorSprite_ = 0;
  LowerRaisedCards();
  model_.okayDiscards = false;
  model_.SetButton(CmdOkay, true, false, RoleNone);
  model_.SetButton(CmdPass, true, false, RoleNone);
  Discard(0, discard);
}

void Game::CommandPass() {
  model_.SetButton(CmdOkay, true, false, RoleNone);
  model_.SetButton(CmdPass, true, false, RoleNone);
  model_.ShowPicture(PicPassMark(previousSeat_), false);
  ToggleCursorMark();
  cursorSprite_ = 0;
  if (phase_ != Phase::Play) return;
  if (HumanDiscards()) {
    CommandDiscard(false);
    return;
  }
  LowerRaisedCards();
  TakeTurn(0, PlayOrder{});
}

// The players' records follow the hand: the cards each seat holds and the titles earned.
void Game::TakeOverCounts() {
  for (Seat s = 0; s < seats_; ++s) {
    players_[s].CardsLeft = hand_.cardsLeft[s];
    if (hand_.places[s] != 0) players_[s].NextTitle = hand_.nextTitles[s];
  }
}

void Game::ShowRevolution() {
  if (observer_) observer_->OnRevolution(hand_.field.Revolution);
  for (int flash = 0; flash < RevolutionFlashes; ++flash) {
    model_.ShowPicture(PicRevolutionMark, !model_.pictures[PicRevolutionMark].visible);
    Repaint();
    Pause(RevolutionFlashPauseMs);
  }
  model_.ShowPicture(PicRevolutionMark, hand_.field.Revolution);
  ResortHands();
}

void Game::ShowGoingOut(Seat seat, int place) {
  if (seat == 0) {
    paceMaker_.interval = PlayOutTurnMs;
    RearmPaceMaker();
  }
  if (observer_) observer_->OnOut(seat, place);
}

void Game::ShowClear() {
  if (observer_) observer_->OnClear();
  Pause(LookPauseMs);
  model_.ShowPicture(PicPassMark(previousSeat_), false);
  HideTableSprites();
}

// The seat's turn is over: its label loses the highlight.
void Game::LeaveTurn(Seat seat) {
  DrawTitleLabel(seat, false);
  if (seat == 0) ShowRefusal(RuleRefusal::None);
  previousSeat_ = seat;
}

// What the turn of the seat caused, shown in the order it happened, then the turn handed on.
void Game::FollowEffects(Seat seat, const TurnEffects& effects) {
  bool left = false;
  for (int i = 0; i < effects.count; ++i) {
    const HandEvent& event = effects.events[i];
    if (event.kind == HandEventKind::End) {
      EndHand();
      return;
    }
    if ((event.kind == HandEventKind::Clear || event.kind == HandEventKind::Skip) && !left) {
      LeaveTurn(seat);
      left = true;
    }
    if (event.kind == HandEventKind::Skip) {
      i = ShowSkips(seat, effects, i);
      continue;
    }
    ShowEffect(event);
  }
  if (hand_.ended) {  // the turn found no seat holding cards (reported)
    ended_ = true;
    table_.EndProgram();
    return;
  }
  if (hand_.discardDue > 0 && hand_.current == seat) {
    if (seat == 0) OfferDiscard();
    return;
  }
  if (!left) LeaveTurn(seat);
  EnterTurn(hand_.current);
}

void Game::ShowEffect(const HandEvent& event) {
  switch (event.kind) {
    case HandEventKind::Revolution:
      ShowRevolution();
      break;
    case HandEventKind::JackBack:
      if (observer_) observer_->OnJackBack(event.value != 0);
      ResortHands();
      ShowRuleMarks();
      break;
    case HandEventKind::Lock:
      if (observer_) observer_->OnLock(static_cast<std::uint8_t>(event.value));
      ShowRuleMarks();
      break;
    case HandEventKind::Direction:
      if (observer_) observer_->OnDirection(event.value);
      ShowRuleMarks();
      break;
    case HandEventKind::Cut:
      if (observer_) observer_->OnCut(event.seat);
      FlashEffect(RuleName(LocalRule::EightCut));
      break;
    case HandEventKind::SpadeThree:
      if (observer_) observer_->OnSpadeThree(event.seat);
      FlashEffect(RuleName(LocalRule::SpadeThree));
      break;
    case HandEventKind::Out:
      ShowGoingOut(event.seat, event.value);
      break;
    case HandEventKind::Foul:
      if (observer_) observer_->OnFoul(event.seat, event.value);
      FlashEffect(FoulPhrase({event.seat, seats_}));
      break;
    case HandEventKind::DiscardDue:
      if (observer_) observer_->OnDiscardDue(event.seat, event.value);
      break;
    case HandEventKind::Clear:
      ShowClear();
      ShowRuleMarks();  // the lock and the jack back end with the table
      break;
    default:  // the discard is shown by Discard, the skips by ShowSkips, the end by EndHand
      break;
  }
}

// The run of skip events from index first on, told as one; returns the index of its last.
int Game::ShowSkips(Seat player, const TurnEffects& effects, int first) {
  std::array<Seat, MaxSeats> skipped{};
  int count = 0, last = first;
  for (; last < effects.count && effects.events[last].kind == HandEventKind::Skip && count < MaxSeats;
       ++last)
    skipped[count++] = effects.events[last].seat;
  if (observer_) observer_->OnSkip(player, std::span<const Seat>(skipped.data(), count));
  FlashEffect(SkipPhrase(std::vector<Seat>(skipped.begin(), skipped.begin() + count), seats_));
  return last - 1;
}

// The turn reaches the seat: its label lights, and the human's buttons wait for him.
void Game::EnterTurn(Seat seat) {
  DrawTitleLabel(seat, true);
  if (observer_) observer_->OnTurn(seat);
  if (previousSeat_ == 0) RearmPaceMaker();
  if (seat != 0) return;
  PlayOrder order;
  const bool legal = JudgeSelection(order);
  model_.SetButton(CmdOkay, true, legal, RoleDefault);
  model_.SetButton(CmdPass, true, true, RoleCancel);
}

}  // namespace ratoba
