// The card exchange between titles, from the choice of cards to the settled hands.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "ai/exchange_pick.h"
#include "game/game.h"
#include "game/pacing.h"
#include "game/spoken.h"

namespace ratoba {

Seat Game::FindPartner(Seat seat, int amount) {
  for (Seat s = 0; s < seats_; ++s)
    if (s != seat && exchangeAmount(s) == -amount) return s;
  ReportInternalError(NoExchangePartner);
  return 0;
}

void Game::NudgeExchangeCards(Seat seat, const SlotList& slots) {
  const Offset toward = TowardTable(seat);
  for (int e = 1; e <= slots.Count; ++e) {
    Sprite& sprite = model_.sprites[players_[seat].FirstSprite + slots.Slots[e] - 1];
    sprite.left += toward.dx;
    sprite.top += toward.dy;
  }
}

void Game::RecordExchange(Seat giver, int amount, const SlotList& slots, Seat receiver) {
  const int count = std::min(std::abs(amount), slots.Count);
  for (int i = 1; i <= count; ++i) {
    if (exchangeMoveCount_ >= static_cast<int>(exchangeMoves_.size()) - 1) return;
    const int slot = slots.Slots[i];
    const int target = players_[receiver].Dealt + i;
    exchangeMoves_[++exchangeMoveCount_] = {ExchangeSprite(receiver, i),
                                            players_[giver].FirstSprite + slot - 1,
                                            hand_.hands[giver][slot],
                                            giver,
                                            receiver,
                                            target};
    hand_.hands[receiver][target] = hand_.hands[giver][slot];
    hand_.hands[giver][slot] = NoCard;
  }
}

// The strongest cards a seat must give, or the weakest proposed to the human.
SlotList Game::PickCards(Seat seat, int amount) {
  const int dealt = players_[seat].Dealt;
  const SlotList slots = PickExchangeCards(hand_.hands[seat], dealt, amount, table_);
  if (observer_) observer_->OnPick(seat, hand_.hands[seat], dealt, amount, slots);
  return slots;
}

// The cards a computer seat with a high title chooses to give.
SlotList Game::ChooseComputerCards(Seat seat, int amount) {
  const int dealt = players_[seat].Dealt;
  const SlotList slots = computer_.ChooseGiveaway(knowledgeOf(seat), amount, DecisionFor(seat));
  if (observer_) observer_->OnGiveaway(seat, hand_.hands[seat], dealt, amount, slots);
  return slots;
}

// 天変地異: the lowest title swaps its whole hand with the top title's, the rows and sprites following
// the new hands (13 and 14 cards may change sides); the titles and the leader stay.
void Game::SwapUpheavalHands(Seat lowest, Seat top) {
  if (observer_) observer_->OnUpheaval(lowest, top);
  FlashEffect(RuleName(LocalRule::Upheaval));
  Pause(LookPauseMs);
  std::swap(hand_.hands[lowest], hand_.hands[top]);
  std::swap(players_[lowest].Dealt, players_[top].Dealt);
  std::swap(players_[lowest].CardsLeft, players_[top].CardsLeft);
  int first = 1;
  for (Seat s = 0; s < seats_; ++s) players_[s].FirstSprite = first, first += players_[s].Dealt;
  for (int i = FirstHandSprite; i <= LastHandSprite; ++i) HideCard(i);
  LayOutDealtCards();
  ResortHands();
  Repaint();
}

// The seats of the lowest and the top title when the upheaval replaces their exchange, else -1.
std::array<Seat, 2> Game::UpheavalSeats() const {
  Seat lowest = -1, top = -1;
  for (Seat s = 0; s < seats_; ++s) {
    if (players_[s].Title == TitleRatoba) lowest = s;
    if (players_[s].Title == TopTitle(seats_)) top = s;
  }
  if (lowest < 0 || top < 0 || !UpheavalDue(hand_.rules, hand_.hands[lowest], players_[lowest].Dealt))
    return {-1, -1};
  return {lowest, top};
}

void Game::StartExchange() {
  exchangeMoveCount_ = 0;
  hand_.rules = handRules_;
  const std::array<Seat, 2> upheaval = UpheavalSeats();
  if (upheaval[0] >= 0) SwapUpheavalHands(upheaval[0], upheaval[1]);
  for (Seat seat = 0; seat < seats_; ++seat) {
    const bool swapped = seat == upheaval[0] || seat == upheaval[1];
    const int amount = swapped ? 0 : exchangeAmount(seat);
    const Seat partner = amount != 0 ? FindPartner(seat, amount) : seat;
    if (amount != 0) {
      model_.SetButton(CmdSwap, true, false, RoleNone);
      Repaint();
    }
    if (seat == 0) humanExchangeAmount_ = amount;
    if (amount == 0) continue;
    if (seat == 0) {
      const SlotList proposal = PickCards(0, amount);  // the proposal stands raised
      for (int e = 1; e <= proposal.Count; ++e) RaiseCard(players_[0].FirstSprite + proposal.Slots[e] - 1);
    } else {
      const SlotList slots = amount > 0 ? ChooseComputerCards(seat, amount) : PickCards(seat, amount);
      NudgeExchangeCards(seat, slots);
      RecordExchange(seat, amount, slots, partner);
    }
  }
  if (exchangeMoveCount_ != 0 || humanExchangeAmount_ != 0) {
    model_.SetButton(CmdSwap, true, true, RoleDefault);
    phase_ = Phase::Exchange;
  } else {
    StartPlay();
  }
}

void Game::CommandSwap() {
  if (selectedCount_ != std::abs(humanExchangeAmount_)) return;
  ToggleCursorMark();
  cursorSprite_ = 0;
  model_.SetButton(CmdSwap, true, false, RoleNone);
  const SlotList chosen = RaisedHumanSlots();
  if (humanExchangeAmount_ != 0) {  // none when the human's hand was swapped whole (天変地異)
    if (observer_) observer_->OnSwap(chosen);
    RecordExchange(0, humanExchangeAmount_, chosen, FindPartner(0, humanExchangeAmount_));
  }
  AnimateExchange();
  Repaint();
  Pause(LookPauseMs);
  for (Seat s = 0; s < seats_; ++s) SettleHand(s);
  Repaint();
  Pause(LookPauseMs);
  ResortHands();
  if (observer_) ReportExchange();
  StartPlay();
}

namespace {

struct Point {
  int x, y;
};

// The corners of a flight from p0 to the target t, t included, between seats whose rows run across
// the table or down its side: between two rows or two columns the card crosses the table's middle,
// between a row and a column it travels along two sides of a rectangle.
int FlightCorners(bool giverInRow, bool receiverInRow, Point p0, Point t, std::array<Point, 3>& corners) {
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
  for (int m = 1; m <= exchangeMoveCount_; ++m) {
    const ExchangeMove& move = exchangeMoves_[m];
    TakeOff(move);
    const Sprite& flying = model_.sprites[move.flyingSprite];
    Point from{flying.left, flying.top};
    std::array<Point, 3> corners{};
    const int legs = FlightCorners(
        RowRunsAcross(seats_, move.giver), RowRunsAcross(seats_, move.receiver), from,
        {CardX(move.receiver, move.targetSlot), CardY(move.receiver, move.targetSlot)}, corners);
    for (int leg = 0; leg < legs; ++leg) {
      SlideSprite(move.flyingSprite, from.x, from.y, corners[leg].x, corners[leg].y);
      from = corners[leg];
    }
    SetCardFace(move.flyingSprite, move.card, move.receiver, false);
  }
}

// The flying sprite takes the giver's card where it stands (nudged or raised) and hides it.
void Game::TakeOff(const ExchangeMove& move) {
  Sprite& flying = model_.sprites[move.flyingSprite];
  const Sprite& from = model_.sprites[move.fromSprite];
  if (move.receiver == 0) {
    SetCardFace(move.flyingSprite, move.card, 0, false);
  } else {
    flying.picture = from.picture;
    flying.cursorMarked = false;
  }
  PlaceCard(move.flyingSprite, from.left, from.top);
  ShowCard(move.flyingSprite);
  model_.BringToFront(move.flyingSprite);
  HideCard(move.fromSprite);
}

// Fills the seat's gaps with the cards it received. Should a gap find no received card (error
// 121, which a consistent exchange never meets), the remaining gaps stay empty and the cards
// already in place stay as they are: the hand goes on with fewer cards rather than inventing any.
void Game::SettleHand(Seat k) {
  const PlayerRecord& player = players_[k];
  HandRow& hand = hand_.hands[k];
  const int limit = std::min(player.Dealt + std::abs(exchangeAmount(k)), MaxHandSlots);
  bool exhausted = false;
  int i = k == 0 ? 1 : player.Dealt + 1;
  for (int j = 1; j <= player.Dealt; ++j) {
    if (hand[j] == NoCard && !exhausted) {
      while (i <= limit && hand[i] == NoCard) ++i;
      if (i > limit) {
        ReportInternalError(ExchangeGapUnfilled);
        exhausted = true;
      } else {
        hand[j] = hand[i];
        hand[i] = NoCard;
      }
    }
    const int sprite = player.FirstSprite + j - 1;
    PlaceCard(sprite, CardX(k, j), CardY(k, j));
    if (i != j && !exhausted) {
      const int carrier =
          i <= player.Dealt ? player.FirstSprite + i - 1 : ExchangeSprite(k, i - player.Dealt);
      HideCard(carrier);
      SetCardFace(sprite, hand[j], k, false);
      ShowCard(sprite);
    }
    if (k == 0) ++i;
  }
}

void Game::ReportExchange() {
  std::vector<PassedCard> cards;
  for (int m = 1; m <= exchangeMoveCount_; ++m)
    cards.push_back({exchangeMoves_[m].giver, exchangeMoves_[m].receiver, exchangeMoves_[m].card});
  observer_->OnExchange(cards);
}

}  // namespace ratoba
