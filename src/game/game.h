// The game: one deterministic state machine driven by the window's events. It owns every piece
// of state the rules talk about and acts on the table model; everything else goes through Table.
#pragma once

#include <array>
#include <functional>

#include "core/cards.h"
#include "core/field.h"
#include "core/settings.h"
#include "game/seams.h"
#include "game/table.h"
#include "table/layout.h"
#include "table/table_model.h"

namespace ratoba {

enum Phase : int { PhaseStartup = 0, PhaseIdle = 1, PhaseBetweenHands = 2, PhaseExchange = 3, PhasePlay = 4 };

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

struct TablePlayEntry {
  int Sprite = 0;
  CardCode Card = NoCard;
  int Seat = 0;
};

struct ExchangeMove {
  int MoveSprite = 0;
  int FromSprite = 0;
  CardCode Card = NoCard;
  int Giver = 0;
  int Receiver = 0;
  int TargetSlot = 0;
};

struct GameServices {
  Table& table;
  UniformSource& random;
  ComputerPlayer& computer;
  DealRecordStore& records;
  GameObserver* observer = nullptr;
  SettingsStore* settingsStore = nullptr;  // none: the settings are not written back
};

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
  void MenuRetry() {
    Handle([&] { CommandRetry(); });
  }
  void MenuScore();
  void CloseProgram();
  void OpenGameMenu();
  void ChooseSkill(int skill);
  // The settings menu (written back at once) and the debug menu (kept for this run only).
  void OpenSetupMenu();
  void SwitchJoker();
  void SwitchDecay();
  void SetDebug(bool on);
  void SwitchSort();
  void SwitchProof();

  // Game-menu states as of its last opening.
  bool menuStopEnabled = true;
  std::array<bool, 3> menuSkillEnabled{true, true, true};
  std::array<bool, 3> menuSkillChecked{};
  bool debugMenuVisible = false;
  bool menuRulesEnabled = true;  // the joker and decay entries

  // State read by the window and by tests.
  Settings settings;
  TableLayout layout;
  TableModel model;
  PaceMakerState PaceMaker;
  int Phase = PhaseStartup;
  int HandNumber = 0;
  Seat CurrentSeat = 0, PreviousSeat = 0, LastPlayedSeat = 0;
  int SelectedCount = 0;
  int CursorSprite = 0;
  Players players{};
  Hands hands{};
  FieldState field;
  Deck deck;
  std::array<TablePlayEntry, MaxPlayCards + 1> TablePlay{};
  int TablePlayCount = 0;
  std::array<int, RankCount + 1> PlayedCount{};
  int FinishedCount = 0;
  std::array<int, 4> ExchangeAmount{};
  int HumanExchangeAmount = 0;
  std::array<ExchangeMove, 7> ExchangeMoves{};
  int ExchangeMoveCount = 0;
  int CandidateScore = 0, CandidateHands = 0, CandidateReserved = 0;
  bool ended = false;  // the program has been told to end

  int SeatExchangeAmount(Seat seat) const {
    const int title = players[seat].Title;
    return title >= 0 && title <= 3 ? ExchangeAmount[title] : 0;
  }
  int LastSprite(Seat seat) const { return players[seat].FirstSprite + players[seat].Dealt - 1; }
  bool IsRaised(int sprite) const { return model.sprites[sprite].top == CardY(0, 1) - RaiseHeight; }
  bool IsLowered(int sprite) const { return model.sprites[sprite].top == CardY(0, 1); }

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
  void TakeIntoTablePlay(Seat seat, const PlayOrder& order);
  void CountPlayedRanks();
  void SetField(int kind, int count, CardCode representative);
  void NextTurn();
  bool CheckGoingOut(Seat seat);
  bool JudgeSelection(PlayOrder& order);
  void EndHand();

  // The exchange.
  void InitExchangeAmounts();
  Seat FindPartner(Seat seat, int amount);
  void NudgeExchangeCards(Seat seat, const SlotList& slots);
  void RecordExchange(Seat giver, int amount, const SlotList& slots, Seat receiver);
  SlotList PickCards(Seat seat, int amount);
  SlotList ChooseComputerCards(Seat seat, int amount);
  void StartExchange();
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

  // Sprites and motion.
  void SetCardFace(int sprite, CardCode card, Seat seat, bool faceUp);
  void DrawHand(Seat seat);
  void ResortHands();
  void ToggleCursorMark();
  void MovePlayToTable(Seat reveal);
  void HideTableSprites();

  // Selection and keys.
  void PressCard(int sprite);
  void MoveCursor(int direction);
  bool HandleKey(int key);
  void ClickDefaultOrCancel(int key);
  void PressButtonNow(Button button);
  void LowerRaisedCards();

  // Title screen and labels.
  void ShowTitleScreen();
  void DrawTitleLabel(Seat seat, bool highlight);
  void DrawScoreLabel(Seat seat);
  void ShowSeatLabels();

  Table& table_;
  UniformSource& random_;
  ComputerPlayer& computer_;
  DealRecordStore& records_;
  GameObserver* observer_;
  SettingsStore* settingsStore_;
  bool busy_ = false;
  bool pendingTick_ = false;
};

}  // namespace ratoba
