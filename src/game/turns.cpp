// Turns: the computer players' ticks, the human's OK and Pass, passing the turn, going out,
// and laying a play on the field.
#include "core/rules.h"
#include "game/game.h"
#include "game/pacing.h"

namespace ratoba {

void Game::PlayComputerTurn() {
  if (phase_ != Phase::Play) {
    EnablePaceMaker(false);
    return;
  }
  model_.ShowPicture(PicPassMark(previousSeat_), false);
  if (currentSeat_ == 0) {
    EnablePaceMaker(false);
    return;
  }
  const Seat seat = currentSeat_;
  const PlayerRecord& player = players_[seat];
  const PlayOrder order = computer_.ChoosePlay(knowledgeOf(seat), DecisionFor(seat));
  if (order.Kind != PlayNone) {
    LayPlay(seat, order);
  } else {
    if (observer_) observer_->OnPass(seat, hands_[seat], player.Dealt, field_);
    handLog_.Record(seat, field_, nullptr, 0);
    model_.ShowPicture(PicPassMark(seat), true);
    Pause(LookPauseMs);
  }
  if (!CheckGoingOut(seat)) NextTurn();
}

void Game::TakeIntoTablePlay(Seat seat, const PlayOrder& order) {
  PlayerRecord& player = players_[seat];
  tablePlayCount_ = order.Count;
  std::array<CardCode, MaxPlayCards> cards{};
  for (int e = 1; e <= order.Count; ++e) {
    const int slot = order.Slots[e];
    tablePlay_[e] = {player.FirstSprite + slot - 1, hands_[seat][slot], seat};
    cards[e - 1] = hands_[seat][slot];
    hands_[seat][slot] = NoCard;
    --player.CardsLeft;
  }
  handLog_.Record(seat, field_, cards.data(), order.Count);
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
      CheckSelection(hands_[0], human.Dealt, raised, selectedCount_, field_, table_);
  order = verdict.Order;
  return verdict.Legal;
}

void Game::CommandOkay() {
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
  LayPlay(0, order);
  if (!CheckGoingOut(0)) NextTurn();
}

// The seat's cards leave its row for the table, and the play becomes the one to beat.
void Game::LayPlay(Seat seat, const PlayOrder& order) {
  const CardCode representative = hands_[seat][order.Slots[1]];
  if (observer_) observer_->OnPlay(seat, hands_[seat], players_[seat].Dealt, field_, order);
  TakeIntoTablePlay(seat, order);
  MovePlayToTable(seat);
  CountPlayedRanks();
  SetField(order.Kind, order.Count, representative);
  lastPlayedSeat_ = seat;
}

void Game::CommandPass() {
  model_.SetButton(CmdOkay, true, false, RoleNone);
  model_.SetButton(CmdPass, true, false, RoleNone);
  model_.ShowPicture(PicPassMark(previousSeat_), false);
  ToggleCursorMark();
  cursorSprite_ = 0;
  if (phase_ != Phase::Play) return;
  LowerRaisedCards();
  if (observer_) observer_->OnPass(0, hands_[0], players_[0].Dealt, field_);
  handLog_.Record(0, field_, nullptr, 0);
  model_.ShowPicture(PicPassMark(0), true);
  Pause(LookPauseMs);
  NextTurn();
}

void Game::SetField(int kind, int count, CardCode representative) {
  field_.FieldKind = kind;
  field_.FieldCount = count;
  field_.FieldStrength = representative;
  if (kind != PlayGroup || count != RevolutionGroup) return;
  field_.Revolution = !field_.Revolution;
  if (observer_) observer_->OnRevolution(field_.Revolution);
  for (int flash = 0; flash < RevolutionFlashes; ++flash) {
    model_.ShowPicture(PicRevolutionMark, !model_.pictures[PicRevolutionMark].visible);
    Repaint();
    Pause(RevolutionFlashPauseMs);
  }
  model_.ShowPicture(PicRevolutionMark, field_.Revolution);
  ResortHands();
}

void Game::NextTurn() {
  DrawTitleLabel(currentSeat_, false);
  previousSeat_ = currentSeat_;
  do {
    currentSeat_ = NextSeat(currentSeat_);
    if (currentSeat_ == lastPlayedSeat_) {
      field_.Clear();
      if (observer_) observer_->OnClear();
      Pause(LookPauseMs);
      model_.ShowPicture(PicPassMark(previousSeat_), false);
      HideTableSprites();
    }
    if (currentSeat_ == previousSeat_) {
      ReportInternalError(NoSeatLeftToPlay);
      ended_ = true;
      table_.EndProgram();
      return;
    }
  } while (players_[currentSeat_].CardsLeft == 0);
  DrawTitleLabel(currentSeat_, true);
  if (observer_) observer_->OnTurn(currentSeat_);
  if (previousSeat_ == 0) RearmPaceMaker();
  if (currentSeat_ != 0) return;
  PlayOrder order;
  const bool legal = JudgeSelection(order);
  model_.SetButton(CmdOkay, true, legal, RoleDefault);
  model_.SetButton(CmdPass, true, true, RoleCancel);
}

bool Game::CheckGoingOut(Seat seat) {
  if (players_[seat].CardsLeft != 0) return false;
  ++finishedCount_;
  places_[seat] = finishedCount_;
  if (seat == 0) {
    paceMaker_.interval = PlayOutTurnMs;
    RearmPaceMaker();
  }
  if (observer_) observer_->OnOut(seat, finishedCount_);
  switch (finishedCount_) {
    case 1:
      players_[seat].NextTitle = TitleTycoon;
      return false;
    case 2:
      players_[seat].NextTitle = TitleRich;
      return false;
    case 3:
      players_[seat].NextTitle = TitlePoor;
      break;
    default:
      ReportInternalError(FourthSeatOut);
      break;
  }
  EndHand();
  return true;
}

}  // namespace ratoba
