// Start-up, the start of a game and of each hand, the deal and the hand-over to play.
#include "game/game.h"

#include "ai/weights.h"

namespace ratoba {

Game::Game(const GameServices& services, const Settings& initial)
    : settings(initial),
      table_(services.table),
      random_(services.random),
      computer_(services.computer),
      records_(services.records),
      observer_(services.observer),
      settingsStore_(services.settingsStore) {}

void Game::Handle(const std::function<void()>& body) {
  if (ended || busy_) return;  // handlers never run inside one another
  busy_ = true;
  body();
  busy_ = false;
  RunPendingTicks();
}

void Game::Tick() {
  if (!PaceMaker.enabled) return;  // a stopped timer has no tick due, however late one arrives
  if (busy_) {
    pendingTick_ = true;  // ticks that fall due during a handler collapse into one
    return;
  }
  Handle([&] { PlayComputerTurn(); });
}

// A tick that fell due while a handler ran runs right after it, unless the handler stopped or
// restarted the timer (then the next tick is a full interval away).
void Game::RunPendingTicks() {
  while (pendingTick_ && !ended) {
    pendingTick_ = false;
    if (!PaceMaker.enabled) break;
    busy_ = true;
    PlayComputerTurn();
    busy_ = false;
  }
}

void Game::EnablePaceMaker(bool enabled) {
  if (enabled && !PaceMaker.enabled) ++PaceMaker.armCount;
  PaceMaker.enabled = enabled;
  pendingTick_ = false;
}

void Game::RearmPaceMaker() {
  EnablePaceMaker(false);
  EnablePaceMaker(true);
}

void Game::Load(int dpi) {
  Handle([&] {
    Phase = PhaseStartup;
    layout = LayoutTable(dpi);
    BuildOrderTables();
    InitWeights();
    InitExchangeAmounts();
    HideAllButtons();
    for (Picture p : {PicKakumei, PicNext}) model.ShowPicture(p, false);
    for (Seat s = 0; s < SeatCount; ++s) {
      model.ShowPicture(PicLayer(s), false);
      model.ShowPicture(PicScore(s), false);
      model.ShowPicture(PicPass(s), false);
    }
    EnablePaceMaker(false);
    debugMenuVisible = settings.DebugOn != 0;
    ShowTitleScreen();
    Phase = PhaseIdle;
  });
}

void Game::HideAllButtons() {
  for (int b = 0; b < ButtonCount; ++b) model.SetButton(static_cast<Button>(b), false, false, RoleNone);
}

void Game::StartGame() {
  Phase = PhaseBetweenHands;
  const int firstTitles[SeatCount] = {0, 3, 2, 1};
  for (Seat s = 0; s < SeatCount; ++s) {
    players[s].NextTitle = firstTitles[s];
    players[s].Points = 0;
  }
  HandNumber = 0;
  StartHand(nullptr);
}

void Game::StartHand(const RecordedDeal* replay) {
  ++HandNumber;
  EnablePaceMaker(false);
  PaceMaker.interval = 300;
  HideAllButtons();
  for (Picture p : {PicTitle, PicKakumei, PicNext}) model.ShowPicture(p, false);
  for (Seat s = 0; s < SeatCount; ++s) model.ShowPicture(PicPass(s), false);
  HideTableSprites();
  for (int i = 1; i <= 53; ++i) model.sprites[i].visible = false;
  for (HandRow& row : hands) row.fill(NoCard);
  if (replay)
    RestoreDeal(*replay);
  else
    DealHand();
  LayOutDealtCards();
  ResetHandState();
  Pause(500);
  ResortHands();
  Repaint();
  Pause(500);
  StartExchange();
}

void Game::LayOutDealtCards() {
  for (int i = 1; i <= HandSlots; ++i) {
    for (Seat s = 0; s < SeatCount; ++s) {
      const CardCode card = hands[s][i];
      if (card == NoCard) continue;
      const int sprite = players[s].FirstSprite + i - 1;
      SetCardFace(sprite, card, s, false);
      model.PlaceSprite(sprite, CardX(s, i), CardY(s, i));
      model.BringToFront(sprite);
      model.sprites[sprite].visible = true;
    }
  }
}

void Game::ResetHandState() {
  PlayedCount.fill(0);
  SelectedCount = 0;
  field = FieldState{};
  FinishedCount = 0;
  CursorSprite = 0;
}

void Game::DealHand() {
  const int n = BuildDeck(deck, settings.UseJoker ? 0u : 1u, random_);
  const int base = n / 4;
  for (PlayerRecord& p : players) {
    p.Title = p.NextTitle;
    p.NextTitle = 0;
    p.Dealt = base;
    p.CardsLeft = 0;
  }
  ChooseLeader();
  ShowSeatLabels();
  Seat seat = CurrentSeat;
  for (int extra = n - 4 * base; extra > 0; --extra, seat = NextSeat(seat)) ++players[seat].Dealt;
  int d = 1;
  for (Seat s = 0; s < SeatCount; ++s) {
    PlayerRecord& p = players[s];
    p.CardsLeft = p.Dealt;
    p.FirstSprite = d;
    for (int slot = 1; slot <= p.Dealt; ++slot) hands[s][slot] = DrawCard(deck);
    d += p.Dealt;
  }
  records_.RecordDeal(players, hands);
  if (observer_) observer_->OnDeal(HandNumber, players, hands, CurrentSeat);
}

void Game::RestoreDeal(const RecordedDeal& deal) {
  players = deal.players;
  hands = deal.hands;
  ChooseLeader();
  ShowSeatLabels();
}

void Game::ChooseLeader() {
  Seat leader = 0;
  for (Seat s = SeatCount - 1; s >= 0; --s)
    if (players[s].Title == 0) leader = s;
  CurrentSeat = leader;
  PreviousSeat = (leader + 3) % SeatCount;
  LastPlayedSeat = leader;
}

void Game::StartPlay() {
  Phase = PhasePlay;
  DrawTitleLabel(CurrentSeat, true);
  if (observer_) observer_->OnTurn(CurrentSeat);
  const bool humanLeads = CurrentSeat == 0;
  if (!humanLeads) EnablePaceMaker(true);
  model.SetButton(CmdSwap, false, false, RoleNone);
  model.SetButton(CmdOkay, true, false, RoleNone);
  model.SetButton(CmdPass, true, humanLeads, humanLeads ? RoleCancel : RoleNone);
}

}  // namespace ratoba
