// The card exchange between titles, from the choice of cards to the settled hands.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "ai/exchange_pick.h"
#include "game/game.h"

namespace ratoba {

void Game::InitExchangeAmounts() { ExchangeAmount = {-2, -1, 1, 2}; }

Seat Game::FindPartner(Seat seat, int amount) {
  for (Seat s = 0; s < SeatCount; ++s)
    if (s != seat && SeatExchangeAmount(s) == -amount) return s;
  ReportInternalError(111);
  return 0;
}

void Game::NudgeExchangeCards(Seat seat, const SlotList& slots) {
  const Offset toward = TowardTable(seat);
  for (int e = 1; e <= slots.Count; ++e) {
    Sprite& sprite = model.sprites[players[seat].FirstSprite + slots.Slots[e] - 1];
    sprite.left += toward.dx;
    sprite.top += toward.dy;
  }
}

void Game::RecordExchange(Seat giver, int amount, const SlotList& slots, Seat receiver) {
  const int count = std::min(std::abs(amount), slots.Count);
  for (int i = 1; i <= count; ++i) {
    if (ExchangeMoveCount >= static_cast<int>(ExchangeMoves.size()) - 1) return;
    const int slot = slots.Slots[i];
    const int target = players[receiver].Dealt + i;
    ExchangeMoves[++ExchangeMoveCount] = {ExchangeSprite(receiver, i),
                                          players[giver].FirstSprite + slot - 1,
                                          hands[giver][slot],
                                          giver,
                                          receiver,
                                          target};
    hands[receiver][target] = hands[giver][slot];
    hands[giver][slot] = NoCard;
  }
}

// The strongest cards a seat must give, or the weakest proposed to the human.
SlotList Game::PickCards(Seat seat, int amount) {
  const int dealt = players[seat].Dealt;
  const SlotList slots = PickExchangeCards(hands[seat], dealt, amount, table_);
  if (observer_) observer_->OnPick(seat, hands[seat], dealt, amount, slots);
  return slots;
}

// The cards a computer seat with a high title chooses to give.
SlotList Game::ChooseComputerCards(Seat seat, int amount) {
  const int dealt = players[seat].Dealt;
  const SlotList slots = computer_.ChooseGiveaway(seat, hands[seat], dealt, amount, settings.ProofOn != 0);
  if (observer_) observer_->OnGiveaway(seat, hands[seat], dealt, amount, slots);
  return slots;
}

void Game::StartExchange() {
  ExchangeMoveCount = 0;
  for (Seat seat = 0; seat < SeatCount; ++seat) {
    const int amount = SeatExchangeAmount(seat);
    const Seat partner = FindPartner(seat, amount);
    if (amount != 0) {
      model.SetButton(CmdSwap, true, false, RoleNone);
      Repaint();
    }
    if (seat == 0) HumanExchangeAmount = amount;
    if (amount == 0) continue;
    if (seat == 0) {
      NudgeExchangeCards(0, PickCards(0, amount));  // the proposal stands raised
      SelectedCount = std::abs(amount);
    } else {
      const SlotList slots = amount > 0 ? ChooseComputerCards(seat, amount) : PickCards(seat, amount);
      NudgeExchangeCards(seat, slots);
      RecordExchange(seat, amount, slots, partner);
    }
  }
  if (ExchangeMoveCount != 0 || HumanExchangeAmount != 0) {
    model.SetButton(CmdSwap, true, true, RoleDefault);
    Phase = PhaseExchange;
  } else {
    StartPlay();
  }
}

void Game::CommandSwap() {
  if (SelectedCount != std::abs(HumanExchangeAmount)) return;
  ToggleCursorMark();
  CursorSprite = 0;
  model.SetButton(CmdSwap, true, false, RoleNone);
  SlotList chosen;
  const PlayerRecord& human = players[0];
  for (int s = human.FirstSprite; s <= LastSprite(0); ++s)
    if (IsRaised(s)) chosen.Add(s - human.FirstSprite + 1);
  if (observer_) observer_->OnSwap(chosen);
  RecordExchange(0, HumanExchangeAmount, chosen, FindPartner(0, HumanExchangeAmount));
  AnimateExchange();
  Repaint();
  Pause(500);
  for (Seat s = 0; s < SeatCount; ++s) SettleHand(s);
  Repaint();
  Pause(500);
  ResortHands();
  SelectedCount = 0;
  if (observer_) ReportExchange();
  StartPlay();
}

namespace {

struct Point {
  int x, y;
};

// The corners of a flight from p0 to the target t, t included. Seats 0 and 2 lie in rows, 1 and
// 3 in columns: between opposite seats the card crosses the table's middle, between neighbours
// it travels along two sides of a rectangle.
int FlightCorners(int giver, int receiver, Point p0, Point t, std::array<Point, 3>& corners) {
  const bool giverInRow = giver % 2 == 0, receiverInRow = receiver % 2 == 0;
  const int row = TableRowY(), middle = TableX(1, 1);
  if (giverInRow && receiverInRow) {
    corners = {{{p0.x, row}, {t.x, row}, t}};
    return 3;
  }
  if (!giverInRow && !receiverInRow) {
    corners = {{{middle, p0.y}, {middle, t.y}, t}};
    return 3;
  }
  corners = {{giverInRow ? Point{p0.x, t.y} : Point{t.x, p0.y}, t, t}};
  return 2;
}

}  // namespace

void Game::AnimateExchange() {
  for (int m = 1; m <= ExchangeMoveCount; ++m) {
    const ExchangeMove& move = ExchangeMoves[m];
    TakeOff(move);
    const Sprite& flying = model.sprites[move.MoveSprite];
    Point from{flying.left, flying.top};
    std::array<Point, 3> corners{};
    const int legs = FlightCorners(
        move.Giver, move.Receiver, from,
        {CardX(move.Receiver, move.TargetSlot), CardY(move.Receiver, move.TargetSlot)}, corners);
    for (int leg = 0; leg < legs; ++leg) {
      SlideSprite(move.MoveSprite, from.x, from.y, corners[leg].x, corners[leg].y);
      from = corners[leg];
    }
    SetCardFace(move.MoveSprite, move.Card, move.Receiver, false);
  }
}

// The flying sprite takes the giver's card where it stands (nudged or raised) and hides it.
void Game::TakeOff(const ExchangeMove& move) {
  Sprite& flying = model.sprites[move.MoveSprite];
  const Sprite& from = model.sprites[move.FromSprite];
  if (move.Receiver == 0) {
    SetCardFace(move.MoveSprite, move.Card, 0, false);
  } else {
    flying.picture = from.picture;
    flying.cursorMarked = false;
  }
  model.PlaceSprite(move.MoveSprite, from.left, from.top);
  flying.visible = true;
  model.BringToFront(move.MoveSprite);
  model.sprites[move.FromSprite].visible = false;
}

// Fills the seat's gaps with the cards it received. Should a gap find no received card (error
// 121, which a consistent exchange never meets), the remaining gaps stay empty and the cards
// already in place stay as they are: the hand goes on with fewer cards rather than inventing any.
void Game::SettleHand(Seat k) {
  const PlayerRecord& player = players[k];
  HandRow& hand = hands[k];
  const int limit = std::min(player.Dealt + std::abs(SeatExchangeAmount(k)), HandSlots);
  bool exhausted = false;
  int i = k == 0 ? 1 : player.Dealt + 1;
  for (int j = 1; j <= player.Dealt; ++j) {
    if (hand[j] == NoCard && !exhausted) {
      while (i <= limit && hand[i] == NoCard) ++i;
      if (i > limit) {
        ReportInternalError(121);
        exhausted = true;
      } else {
        hand[j] = hand[i];
        hand[i] = NoCard;
      }
    }
    const int sprite = player.FirstSprite + j - 1;
    model.PlaceSprite(sprite, CardX(k, j), CardY(k, j));
    if (i != j && !exhausted) {
      const int carrier =
          i <= player.Dealt ? player.FirstSprite + i - 1 : ExchangeSprite(k, i - player.Dealt);
      model.sprites[carrier].visible = false;
      SetCardFace(sprite, hand[j], k, false);
      model.sprites[sprite].visible = true;
    }
    if (k == 0) ++i;
  }
}

void Game::ReportExchange() {
  std::vector<PassedCard> cards;
  for (int m = 1; m <= ExchangeMoveCount; ++m)
    cards.push_back({ExchangeMoves[m].Giver, ExchangeMoves[m].Receiver, ExchangeMoves[m].Card});
  observer_->OnExchange(cards);
}

}  // namespace ratoba
