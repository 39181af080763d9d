// Start-up, the start of a game and of each hand, the deal and the hand-over to play.
#include "game/game.h"

#include "ai/weights.h"
#include "game/pacing.h"

namespace ratoba {

Game::Game(const GameServices& services, const Settings& initial)
    : table_(services.table),
      random_(services.random),
      computer_(services.computer),
      records_(services.records),
      observer_(services.observer),
      settingsStore_(services.settingsStore),
      settings_(initial),
      fixedStrengths_(services.strengths) {}

void Game::Handle(const std::function<void()>& body) {
  if (ended_ || busy_) return;  // handlers never run inside one another
  busy_ = true;
  body();
  busy_ = false;
  RunPendingTicks();
}

void Game::Tick() {
  if (!paceMaker_.enabled) return;  // a stopped timer has no tick due, however late one arrives
  if (busy_) {
    pendingTick_ = true;  // ticks that fall due during a handler collapse into one
    return;
  }
  Handle([&] { PlayComputerTurn(); });
}

// A tick that fell due while a handler ran runs right after it, unless the handler stopped or
// restarted the timer (then the next tick is a full interval away).
void Game::RunPendingTicks() {
  while (pendingTick_ && !ended_) {
    pendingTick_ = false;
    if (!paceMaker_.enabled) break;
    busy_ = true;
    PlayComputerTurn();
    busy_ = false;
  }
}

void Game::EnablePaceMaker(bool enabled) {
  if (enabled && !paceMaker_.enabled) ++paceMaker_.armCount;
  paceMaker_.enabled = enabled;
  pendingTick_ = false;
}

void Game::RearmPaceMaker() {
  EnablePaceMaker(false);
  EnablePaceMaker(true);
}

void Game::Load(int dpi) {
  Handle([&] {
    phase_ = Phase::Startup;
    dpi_ = dpi;
    layout_ = LayoutTable(dpi, seats_);
    HideAllButtons();
    for (Picture p : {PicRevolutionMark, PicResultPanel}) model_.ShowPicture(p, false);
    for (Seat s = 0; s < MaxSeats; ++s) {
      model_.ShowPicture(PicTitleLabel(s), false);
      model_.ShowPicture(PicScoreLabel(s), false);
      model_.ShowPicture(PicPassMark(s), false);
    }
    EnablePaceMaker(false);
    menus_.debugVisible = settings_.DebugOn != 0;
    ShowTitleScreen();
    phase_ = Phase::Idle;
  });
}

void Game::LayOutSeats() {
  if (layout_.seats != seats_) layout_ = LayoutTable(dpi_, seats_);
}

void Game::HideAllButtons() {
  for (int b = 0; b < ButtonCount; ++b) model_.SetButton(static_cast<Button>(b), false, false, RoleNone);
}

void Game::StartGame() {
  phase_ = Phase::BetweenHands;
  seats_ = pendingSeats();
  LayOutSeats();
  // The human begins every game with the lowest title, the others with the titles from the top
  // down in seat order.
  players_ = Players{};
  for (Seat s = 0; s < seats_; ++s) players_[s].NextTitle = s == 0 ? TitleRatoba : seats_ - s;
  handNumber_ = 0;
  TakeStrengths();
  StartHand(nullptr);
}

void Game::StartHand(const RecordedDeal* replay) {
  model_.okayDiscards = false;
  ++handNumber_;
  EnablePaceMaker(false);
  paceMaker_.interval = ComputerTurnMs;
  HideAllButtons();
  for (Picture p : {PicGameTitle, PicRulesLine, PicRevolutionMark, PicResultPanel})
    model_.ShowPicture(p, false);
  for (Seat s = 0; s < MaxSeats; ++s) model_.ShowPicture(PicPassMark(s), false);
  HideRuleMarks();
  HideTableSprites();
  for (int i = FirstHandSprite; i <= LastHandSprite; ++i) HideCard(i);
  for (HandRow& row : hand_.hands) row.fill(NoCard);
  // A replayed hand plays under the rules of its record; a new deal under those of the settings.
  handRules_ = replay ? replay->rules : RulesInForce(settings_);
  if (replay)
    RestoreDeal(*replay);
  else
    DealHand();
  LayOutDealtCards();
  ResetHandState();
  Pause(LookPauseMs);
  ResortHands();
  Repaint();
  Pause(LookPauseMs);
  StartExchange();
}

void Game::LayOutDealtCards() {
  for (int i = 1; i <= MaxHandSlots; ++i) {
    for (Seat s = 0; s < seats_; ++s) {
      const CardCode card = hand_.hands[s][i];
      if (card == NoCard) continue;
      const int sprite = players_[s].FirstSprite + i - 1;
      SetCardFace(sprite, card, s, false);
      PlaceCard(sprite, CardX(s, i), CardY(s, i));
      model_.BringToFront(sprite);
      ShowCard(sprite);
    }
  }
}

void Game::ResetHandState() {
  playedCount_.fill(0);
  // A fresh hand state around the rows just dealt or restored, the leader to move.
  HandState fresh;
  fresh.hands = hand_.hands;
  fresh.current = hand_.current;
  fresh.lastPlayed = hand_.lastPlayed;
  fresh.keepSlots = true;
  fresh.seats = seats_;
  hand_ = fresh;
  handLog_.Clear();
  cursorSprite_ = 0;
}

void Game::DealHand() {
  const int n = BuildDeck(deck_, settings_.UseJoker ? 0u : LeaveOutJoker, random_);
  const int base = n / seats_;
  for (Seat s = 0; s < seats_; ++s) {
    PlayerRecord& p = players_[s];
    p.Title = p.NextTitle;
    p.NextTitle = TitleRatoba;
    p.Dealt = base;
    p.CardsLeft = 0;
  }
  ChooseLeader();
  ShowSeatLabels();
  Seat seat = hand_.current;
  for (int extra = n - seats_ * base; extra > 0; --extra, seat = NextSeat(seat, seats_)) ++players_[seat].Dealt;
  int d = 1;
  for (Seat s = 0; s < seats_; ++s) {
    PlayerRecord& p = players_[s];
    p.CardsLeft = p.Dealt;
    p.FirstSprite = d;
    for (int slot = 1; slot <= p.Dealt; ++slot) hand_.hands[s][slot] = DrawCard(deck_);
    d += p.Dealt;
  }
  NoteSaved(SavedFile::DealRecord, records_.RecordDeal(players_, hand_.hands, handRules_, seats_));
  if (observer_) observer_->OnDeal(handNumber_, players_, hand_.hands, hand_.current);
}

void Game::RestoreDeal(const RecordedDeal& deal) {
  seats_ = SeatsInRange(deal.seats);
  LayOutSeats();
  players_ = deal.players;
  hand_.hands = deal.hands;
  ChooseLeader();
  ShowSeatLabels();
}

void Game::ChooseLeader() {
  Seat leader = 0;
  for (Seat s = seats_ - 1; s >= 0; --s)
    if (players_[s].Title == TitleRatoba) leader = s;
  hand_.current = leader;
  previousSeat_ = (leader + seats_ - 1) % seats_;
  hand_.lastPlayed = leader;
}

void Game::StartPlay() {
  phase_ = Phase::Play;
  for (Seat s = 0; s < seats_; ++s) {
    hand_.cardsLeft[s] = players_[s].CardsLeft;
    hand_.rowEnd[s] = players_[s].Dealt;
    hand_.titles[s] = players_[s].Title;
  }
  hand_.decayOn = settings_.DecayOn != 0;
  hand_.rules = handRules_;
  DrawTitleLabel(hand_.current, true);
  if (observer_) observer_->OnTurn(hand_.current);
  const bool humanLeads = hand_.current == 0;
  if (!humanLeads) EnablePaceMaker(true);
  model_.SetButton(CmdSwap, false, false, RoleNone);
  model_.SetButton(CmdOkay, true, false, RoleNone);
  model_.SetButton(CmdPass, true, humanLeads, humanLeads ? RoleCancel : RoleNone);
}

}  // namespace ratoba
