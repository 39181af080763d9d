// The game: one deterministic state machine driven by the window's events. It owns every piece
// of state the rules talk about and acts on the table model; everything else goes through Table.
//
// Reading the state: everything is private and read through const accessors named for what they
// return: phase(), players(), hands(), field(), currentSeat(), model() (the picture of the table),
// settings(), paceMaker(), menus(), isRaised(sprite) and so on. Seats and slots follow the table's
// plan: players()[seat], hands()[seat][slot] with slots 1..16 (slot 0 unused), sprites 0..103 as
// in table/layout.h. Nothing outside changes the state except through the handlers below; tests
// set up positions through the friend GameTestAccess (tests/game/game_test_access.h).
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/cards.h"
#include "core/field.h"
#include "core/hand_state.h"
#include "core/rules.h"
#include "core/settings.h"
#include "game/save_notices.h"
#include "game/seams.h"
#include "game/table.h"
#include "table/layout.h"
#include "table/table_model.h"

namespace ratoba {

// Where the game stands. Startup until the title screen is up; Idle on the title screen;
// BetweenHands from the end of a hand (the result panel) to the next deal; then each hand's
// Exchange and Play. Phases are ordered so that BetweenHands..Play is "a game is on".
enum class Phase { Startup, Idle, BetweenHands, Exchange, Play };

// Virtual-key codes the table reacts to.
enum KeyCode : int {
  VkReturn = 13,
  VkShift = 16,
  VkControl = 17,
  VkEscape = 27,
  VkSpace = 32,
  VkLeft = 37,
  VkUp = 38,
  VkRight = 39,
  VkDown = 40
};

// The pacing timer: the window runs a real periodic timer from this. Every (re)start of the
// period raises armCount, so the window knows to restart its timer.
struct PaceMakerState {
  bool enabled = false;
  int interval = 1000;
  int armCount = 0;
};

// One card of the play being laid on the table.
struct TablePlayEntry {
  int sprite = 0;
  CardCode card = NoCard;
  Seat seat = 0;
};

// One card's flight in the exchange: flyingSprite carries the card from the giver's sprite to
// slot targetSlot of the receiver's row.
struct ExchangeMove {
  int flyingSprite = 0;
  int fromSprite = 0;
  CardCode card = NoCard;
  Seat giver = 0;
  Seat receiver = 0;
  int targetSlot = 0;
};

// The menu entries' states as of the menu's last opening (OpenGameMenu, OpenSetupMenu).
struct MenuStates {
  bool stopEnabled = true;
  std::array<bool, 3> skillEnabled{true, true, true};  // the hidden entries of the setting Skill
  std::array<bool, 3> skillChecked{};
  bool rulesEnabled = true;   // the joker and decay entries of the settings menu
  bool debugVisible = false;  // the debug menu is shown
};

struct GameServices {
  Table& table;
  UniformSource& random;
  ComputerPlayer& computer;
  DealRecordStore& records;
  GameObserver* observer = nullptr;
  SettingsStore* settingsStore = nullptr;  // none: the settings are not written back
  // Fixed levels of seats 1..seats-1 (entry 0 is not read); none: they play at the setting Strength.
  const std::array<int, MaxSeats>* strengths = nullptr;
};

// The title screen's line of the house rules: "ローカルルール：8切り・縛り", empty for none.
std::string RulesLineOf(LocalRules rules);
// The same line with the number of rules in place of their names: "ローカルルール：7種".
std::string RulesLineShortOf(LocalRules rules);
// The title screen's line: the number of seats when it is not four ("人数：5人"), then the rules line.
std::string TitleLineOf(int seats, const std::string& rulesLine);

class Game {
 public:
  Game(const GameServices& services, const Settings& settings);

  // Handlers: each runs to its end; a tick that falls due meanwhile runs right after it.
  void Load(int dpi = 96);
  void PressButton(Button button);
  void MouseDown(int sprite);
  bool KeyDown(int key);  // true when the key was consumed
  void Tick();
  void MenuStart() {
    Handle([&] { StartGame(); });
  }
  void MenuStop();
  // Raises the cards the strongest level would play or give in the human's place.
  void MenuHint();
  void MenuRetry() {
    Handle([&] { CommandRetry(); });
  }
  void MenuScore();
  void CloseProgram();
  void OpenGameMenu();
  // The Game menu's hidden entries: store the setting Skill, which no decision reads.
  void ChooseSkill(int skill);
  // The settings menu (written back at once) and the debug menu (kept for this run only).
  void OpenSetupMenu();
  void SwitchJoker();
  void SwitchDecay();
  void ChooseStrength(int strength);        // 0..StrengthLevels-1; written back at once
  void ChooseLocalRules(LocalRules rules);  // section Rules, written back at once
  void ChooseSeats(int seats);              // 3..6 for the next Start; written back at once
  void SetDebug(bool on);
  void SwitchSort();
  void SwitchProof();
  // The number of seats (MinSeats..MaxSeats, brought into range) of the games started from now on
  // (the setting Seats); the game on keeps its own.
  void SetSeats(int seats);

  // The state, read-only.
  Phase phase() const { return phase_; }
  // The number of seats of the game on, or of the last one (before any: 4); seats 0..seats()-1
  // play, the human in seat 0 and the others after him in turn order. A replayed deal brings its own.
  int seats() const { return seats_; }
  int pendingSeats() const { return SeatsInRange(settings_.Seats); }  // of the next game (the setting)
  int handNumber() const { return handNumber_; }  // 1 for a game's first hand
  Seat currentSeat() const { return hand_.current; }
  Seat lastPlayedSeat() const { return hand_.lastPlayed; }  // whose play is on the table
  const Players& players() const { return players_; }
  const Hands& hands() const { return hand_.hands; }
  const FieldState& field() const { return hand_.field; }
  // playedCount()[rank]: cards of that rank played this hand, the joker not counted.
  const std::array<int, RankCount + 1>& playedCount() const { return playedCount_; }
  int finishedCount() const { return hand_.finished; }  // seats that have gone out this hand
  // The seat's part in the exchange: |amount| cards each way, its strongest when negative, its
  // own choice when positive; 0 for a middle title or a value that is no title.
  int exchangeAmount(Seat seat) const { return ExchangeAmountOf(players_[seat].Title, seats_); }
  int humanExchangeAmount() const { return humanExchangeAmount_; }
  int exchangeMoveCount() const { return exchangeMoveCount_; }
  const ExchangeMove& exchangeMove(int m) const { return exchangeMoves_[m]; }  // m 1..count
  int lastSprite(Seat seat) const { return players_[seat].FirstSprite + players_[seat].Dealt - 1; }
  // The human's selection: which of his cards stand raised, and how many.
  bool isRaised(int sprite) const { return raised_[sprite]; }
  int selectedCount() const { return selectedCount_; }
  int cursorSprite() const { return cursorSprite_; }  // 0: no cursor
  const TableModel& model() const { return model_; }
  const TableLayout& layout() const { return layout_; }
  const Settings& settings() const { return settings_; }
  const PaceMakerState& paceMaker() const { return paceMaker_; }
  const MenuStates& menus() const { return menus_; }
  bool ended() const { return ended_; }  // the program has been told to end
  // The level a computer seat plays at in this game (0 the planner), fixed at each Start.
  int seatStrength(Seat seat) const { return strengths_[seat]; }
  // What the seat may know of the hand now: its own cards, the table, every seat's count, the
  // cards played and the turns so far, its own part in the exchange. Nothing of the others' cards.
  SeatKnowledge knowledgeOf(Seat seat) const;
  // The high-score table the human's results go to: the house rules' own one when any is in force, of
  // the game's number of seats (outside a game, of the next game's).
  ScoreBoard scoreBoard() const {
    const bool gameOn = phase_ >= Phase::BetweenHands && phase_ <= Phase::Play;
    return {!RulesInForce(settings_).none(), gameOn ? seats_ : pendingSeats()};
  }
  // The house rules the hand in play (or the last one) is played under.
  LocalRules handRules() const { return handRules_; }
  // The most cards the human may discard now, after his tens; 0 when it is no discard of his.
  int discardAllowed() const { return HumanDiscards() ? hand_.discardDue : 0; }
  // The hint can be asked for: the human's turn in play, or an exchange in which he chooses.
  bool hintAvailable() const;

 private:
  void Handle(const std::function<void()>& body);
  void RunPendingTicks();
  void ReportInternalError(int number) { table_.ReportInternalError(number); }
  void Pause(int ms) { table_.Pause(ms); }
  void Repaint() { table_.Repaint(); }
  void EnablePaceMaker(bool enabled);
  void RearmPaceMaker();

  // Start-up and the life of a hand.
  void StartGame();
  void StartHand(const RecordedDeal* replay);
  void DealHand();
  void RestoreDeal(const RecordedDeal& deal);
  void CommandRetry();
  void ChooseLeader();
  void LayOutDealtCards();
  void ResetHandState();
  void StartPlay();
  void HideAllButtons();

  // Turns.
  void PlayComputerTurn();
  void CommandOkay();
  void CommandPass();
  void TakeTurn(Seat seat, PlayOrder order);
  void ShowPlay(Seat seat, const HandRow& before, const FieldState& field, const PlayOrder& order);
  void ShowPass(Seat seat, const HandRow& before, const FieldState& field);
  void CountPlayedRanks();
  void Discard(Seat seat, PlayOrder discard);
  PlayOrder ComputerDiscard(Seat seat);
  bool HumanDiscards() const;
  void OfferDiscard();
  bool DiscardSelectionFits() const;
  void CommandDiscard(bool raised);
  void ShowEffect(const HandEvent& event);
  int ShowSkips(Seat player, const TurnEffects& effects, int first);
  void TakeOverCounts();
  void FollowEffects(Seat seat, const TurnEffects& effects);
  void ShowRevolution();
  void ShowGoingOut(Seat seat, int place);
  void ShowClear();
  void LeaveTurn(Seat seat);
  void EnterTurn(Seat seat);
  bool JudgeSelection(PlayOrder& order);
  void EndHand();

  // What a computer seat is told with its knowledge; one draw from the random source above level 0.
  ComputerDecision DecisionFor(Seat seat);
  void TakeStrengths();

  // The exchange.
  Seat FindPartner(Seat seat, int amount);
  void NudgeExchangeCards(Seat seat, const SlotList& slots);
  void RecordExchange(Seat giver, int amount, const SlotList& slots, Seat receiver);
  SlotList PickCards(Seat seat, int amount);
  SlotList ChooseComputerCards(Seat seat, int amount);
  void StartExchange();
  std::array<Seat, 2> UpheavalSeats() const;
  void SwapUpheavalHands(Seat lowest, Seat top);
  void CommandSwap();
  void AnimateExchange();
  void ReportExchange();
  void TakeOff(const ExchangeMove& move);
  void SlideSprite(int sprite, int ax, int ay, int bx, int by);
  void SettleHand(Seat seat);

  // Commands.
  void CommandQuit();
  void StopGame();
  void SaveSettings();
  // Tells the player, in the window's line and to the observer, when a kind of file has begun to
  // fail to be written, and takes the line away when its writes succeed again.
  void NoteSaved(SavedFile file, WriteResult result);

  // The places of the table of the game's seats; inside the game they stand in for the free
  // functions of the four-seat table.
  int CardX(Seat seat, int n) const { return ratoba::CardX(seats_, seat, n); }
  int CardY(Seat seat, int n) const { return ratoba::CardY(seats_, seat, n); }
  Offset TowardTable(Seat seat) const { return ratoba::TowardTable(seats_, seat); }
  // Lays the labels out anew when the number of seats has changed.
  void LayOutSeats();

  // Sprites and motion.
  void SetCardFace(int sprite, CardCode card, Seat seat, bool faceUp);
  // A card placed anywhere or hidden no longer stands raised.
  void PlaceCard(int sprite, int left, int top);
  void ShowCard(int sprite) { model_.sprites[sprite].visible = true; }
  void HideCard(int sprite);
  void DrawHand(Seat seat);
  void ResortHands();
  void ToggleCursorMark();
  void MovePlayToTable(Seat reveal);
  void HideTableSprites();

  // Selection and keys.
  void PressCard(int sprite);
  void PressCardByHand(int sprite);
  void MoveCursor(int direction);
  bool HandleKey(int key);
  void ClickDefaultOrCancel(int key);
  void TellIfEnterDoesNothing(int button);
  void PressButtonNow(Button button);
  void LowerRaisedCards();
  SlotList RaisedHumanSlots() const;  // the slots of the human's raised cards, left to right
  void RaiseForHint(const SlotList& slots);
  // Raising moves the card RaiseHeight up its row; isRaised and selectedCount follow.
  void RaiseCard(int sprite);
  void LowerCard(int sprite);
  void SetRaised(int sprite, bool raised);

  // The house rules' marks and panels (rule_pictures.cpp).
  void ShowMark(Picture mark, bool shown);
  void ShowRuleMarks();  // the marks follow the states of the table and the direction of play
  void HideRuleMarks();
  void ShowRefusal(RuleRefusal refusal);
  void FlashEffect(const std::string& words);
  void TurnDiscardsUp(Seat seat, const HandRow& before, const PlayOrder& discard);

  // Title screen and labels.
  void ShowTitleScreen();
  void LayOutTitleBacks();
  void ShowRulesLine();
  void DrawTitleLabel(Seat seat, bool highlight);
  void DrawScoreLabel(Seat seat);
  void ShowSeatLabels();

  friend class GameTestAccess;

  Table& table_;
  UniformSource& random_;
  ComputerPlayer& computer_;
  DealRecordStore& records_;
  GameObserver* observer_;
  SettingsStore* settingsStore_;
  SaveNotices saveNotices_;
  bool busy_ = false;
  bool pendingTick_ = false;

  Settings settings_;
  int dpi_ = 96;
  TableLayout layout_;
  TableModel model_;
  PaceMakerState paceMaker_;
  MenuStates menus_;
  Phase phase_ = Phase::Startup;
  int handNumber_ = 0;
  Seat previousSeat_ = 0;
  std::array<bool, SpriteCount> raised_{};  // raised_[sprite]: the human's card stands raised
  int selectedCount_ = 0;                   // how many raised_ hold
  int cursorSprite_ = 0;
  Players players_{};
  // The hand in play: the rows, the table, whose turn, who is out; the rules of a turn live there.
  HandState hand_;
  LocalRules handRules_;  // the house rules this hand is played under
  Deck deck_;
  // tablePlay_[1..tablePlayCount_]: the play being laid on the table.
  std::array<TablePlayEntry, MaxPlayCards + 1> tablePlay_{};
  int tablePlayCount_ = 0;
  std::array<int, RankCount + 1> playedCount_{};
  int humanExchangeAmount_ = 0;
  // exchangeMoves_[1..exchangeMoveCount_]: two cards each way between one pair, one between the other.
  std::array<ExchangeMove, 7> exchangeMoves_{};
  int seats_ = DefaultSeats;  // of the game on
  int exchangeMoveCount_ = 0;
  bool ended_ = false;
  HandLog handLog_;  // the plays and passes of this hand
  const std::array<int, MaxSeats>* fixedStrengths_;
  std::array<int, MaxSeats> strengths_{};
};

}  // namespace ratoba
