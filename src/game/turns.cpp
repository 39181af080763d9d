// Turns: the computer players' ticks, the human's OK and Pass, passing the turn, going out,
// and laying a play on the field.
#include "core/rules.h"
#include "game/game.h"

namespace ratoba {

void Game::PlayComputerTurn() {
  if (Phase != PhasePlay) {
    EnablePaceMaker(false);
    return;
  }
  model.ShowPicture(PicPass(PreviousSeat), false);
  if (CurrentSeat == 0) {
    EnablePaceMaker(false);
    return;
  }
  const Seat seat = CurrentSeat;
  const PlayerRecord& player = players[seat];
  const PlayOrder order = computer_.ChoosePlay(seat, hands[seat], player.Dealt, field, settings.ProofOn != 0);
  if (order.Kind != PlayNone) {
    const CardCode representative = hands[seat][order.Slots[1]];
    if (observer_) observer_->OnPlay(seat, hands[seat], player.Dealt, field, order);
    TakeIntoTablePlay(seat, order);
    MovePlayToTable(seat);
    CountPlayedRanks();
    SetField(order.Kind, order.Count, representative);
    LastPlayedSeat = seat;
  } else {
    if (observer_) observer_->OnPass(seat, hands[seat], player.Dealt, field);
    model.ShowPicture(PicPass(seat), true);
    Pause(500);
  }
  if (!CheckGoingOut(seat)) NextTurn();
}

void Game::TakeIntoTablePlay(Seat seat, const PlayOrder& order) {
  PlayerRecord& player = players[seat];
  TablePlayCount = order.Count;
  for (int e = 1; e <= order.Count; ++e) {
    const int slot = order.Slots[e];
    TablePlay[e] = {player.FirstSprite + slot - 1, hands[seat][slot], seat};
    hands[seat][slot] = NoCard;
    --player.CardsLeft;
  }
}

void Game::CountPlayedRanks() {
  for (int e = 1; e <= TablePlayCount; ++e) {
    const CardCode card = TablePlay[e].Card;
    if (IsJoker(card)) continue;
    if (++PlayedCount[RankOf(card)] > 4) ReportInternalError(301);
  }
}

bool Game::JudgeSelection(PlayOrder& order) {
  RaisedSlots raised{};
  const PlayerRecord& human = players[0];
  for (int slot = 1; slot <= human.Dealt; ++slot) raised[slot] = IsRaised(human.FirstSprite + slot - 1);
  const SelectionVerdict verdict =
      CheckSelection(hands[0], human.Dealt, raised, SelectedCount, field, table_);
  order = verdict.Order;
  return verdict.Legal;
}

void Game::CommandOkay() {
  PlayOrder order;
  if (!JudgeSelection(order)) {
    ReportInternalError(201);
    return;
  }
  ToggleCursorMark();
  CursorSprite = 0;
  model.SetButton(CmdOkay, true, false, RoleNone);
  model.SetButton(CmdPass, true, false, RoleNone);
  model.ShowPicture(PicPass(PreviousSeat), false);
  const CardCode representative = hands[0][order.Slots[1]];
  if (observer_) observer_->OnPlay(0, hands[0], players[0].Dealt, field, order);
  TakeIntoTablePlay(0, order);
  MovePlayToTable(0);
  CountPlayedRanks();
  SetField(order.Kind, order.Count, representative);
  SelectedCount = 0;
  LastPlayedSeat = 0;
  if (!CheckGoingOut(0)) NextTurn();
}

void Game::CommandPass() {
  model.SetButton(CmdOkay, true, false, RoleNone);
  model.SetButton(CmdPass, true, false, RoleNone);
  model.ShowPicture(PicPass(PreviousSeat), false);
  ToggleCursorMark();
  CursorSprite = 0;
  if (Phase != PhasePlay) return;
  LowerRaisedCards();
  if (observer_) observer_->OnPass(0, hands[0], players[0].Dealt, field);
  model.ShowPicture(PicPass(0), true);
  Pause(500);
  NextTurn();
}

void Game::SetField(int kind, int count, CardCode representative) {
  field.FieldKind = kind;
  field.FieldCount = count;
  field.FieldStrength = representative;
  if (kind != PlayGroup || count != 4) return;
  field.Revolution = !field.Revolution;
  if (observer_) observer_->OnRevolution(field.Revolution);
  for (int flash = 0; flash < 5; ++flash) {
    model.ShowPicture(PicKakumei, !model.pictures[PicKakumei].visible);
    Repaint();
    Pause(400);
  }
  model.ShowPicture(PicKakumei, field.Revolution);
  ResortHands();
}

void Game::NextTurn() {
  DrawTitleLabel(CurrentSeat, false);
  PreviousSeat = CurrentSeat;
  do {
    CurrentSeat = NextSeat(CurrentSeat);
    if (CurrentSeat == LastPlayedSeat) {
      field.Clear();
      if (observer_) observer_->OnClear();
      Pause(500);
      model.ShowPicture(PicPass(PreviousSeat), false);
      HideTableSprites();
    }
    if (CurrentSeat == PreviousSeat) {
      ReportInternalError(191);
      ended = true;
      table_.EndProgram();
      return;
    }
  } while (players[CurrentSeat].CardsLeft == 0);
  DrawTitleLabel(CurrentSeat, true);
  if (observer_) observer_->OnTurn(CurrentSeat);
  if (PreviousSeat == 0) RearmPaceMaker();
  if (CurrentSeat != 0) return;
  PlayOrder order;
  const bool legal = JudgeSelection(order);
  model.SetButton(CmdOkay, true, legal, RoleDefault);
  model.SetButton(CmdPass, true, true, RoleCancel);
}

bool Game::CheckGoingOut(Seat seat) {
  if (players[seat].CardsLeft != 0) return false;
  ++FinishedCount;
  if (seat == 0) {
    PaceMaker.interval = 1;
    RearmPaceMaker();
  }
  if (observer_) observer_->OnOut(seat, FinishedCount);
  switch (FinishedCount) {
    case 1:
      players[seat].NextTitle = 3;
      return false;
    case 2:
      players[seat].NextTitle = 2;
      return false;
    case 3:
      players[seat].NextTitle = 1;
      break;
    default:
      ReportInternalError(192);
      break;
  }
  EndHand();
  return true;
}

}  // namespace ratoba
