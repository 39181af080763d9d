// A game on a silent table, with a scripted deal and computer players that can be scripted.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

#include "fixtures.h"
#include "game/game.h"
#include "game/search_player.h"
#include "game_test_access.h"
#include "headless/silent_table.h"

namespace ratoba::testing {
using namespace ratoba::fixtures;

// Decides the computer seats' plays by a test's function when one is set, else by the real search.
class ScriptedComputer final : public ComputerPlayer {
 public:
  explicit ScriptedComputer(Table& table) : search_(table, &table) {}
  PlayOrder ChoosePlay(const SeatKnowledge& k, const ComputerDecision& decision) override {
    ++plays;
    if (decide) return decide(k.seat, k.hand, k.dealt, k.field);
    return search_.ChoosePlay(k, decision);
  }
  SlotList ChooseGiveaway(const SeatKnowledge& k, int want, const ComputerDecision& decision) override {
    return search_.ChooseGiveaway(k, want, decision);
  }
  std::function<PlayOrder(Seat, const HandRow&, int, const FieldState&)> decide;
  int plays = 0;

 private:
  SearchPlayer search_;
};

// Keeps what the game asked to write, and answers every write as told.
class RecordingSettings final : public SettingsStore {
 public:
  WriteResult WriteSettings(const Settings& settings) override {
    return Written("settings " + std::to_string(settings.UseJoker));
  }
  WriteResult WriteStrength(int strength) override { return Written("strength " + std::to_string(strength)); }
  WriteResult WriteRules(LocalRules rules) override { return Written("rules " + std::to_string(rules.bits())); }
  WriteResult WriteSeats(int seats) override { return Written("seats " + std::to_string(seats)); }
  std::vector<std::string> written;
  WriteResult answer;  // how every write goes

 private:
  WriteResult Written(std::string what) {
    written.push_back(std::move(what));
    return answer;
  }
};

inline PlayOrder Pass() { return PlayOrder{}; }
inline PlayOrder Play(int kind, std::initializer_list<int> slots) {
  PlayOrder order;
  order.Kind = kind;
  for (int s : slots) order.Slots[++order.Count] = s;
  return order;
}

class GameTest : public ::testing::Test {
 protected:
  GameTest() {
    table.onPause = [this](int ms) {
      pauses.push_back(ms);
      if (duringPause) duringPause();
    };
  }
  void Build(const Settings& settings = {}) {
    game = std::make_unique<Game>(GameServices{table, random, computer, records, observer}, settings);
  }
  void Load(const Settings& settings = {}) {
    Build(settings);
    game->Load();
  }
  // Starts a game whose first deal hands out the given rows (seat 0 first).
  void StartWithDeal(const std::vector<std::vector<CardCode>>& rows, const Settings& settings = {}) {
    Load(settings);
    random.QueueDeal(rows);
    game->PressButton(CmdStart);
  }
  // Drives ticks until the human may act or the hand is over (at most a few hundred).
  void RunComputers() {
    for (int i = 0; i < 500 && game->phase() == Phase::Play && game->paceMaker().enabled; ++i) {
      if (game->currentSeat() == 0 && game->model().isButtonActive(CmdPass)) return;
      game->Tick();
    }
  }
  int HumanSprite(int slot) const { return game->players()[0].FirstSprite + slot - 1; }
  int SlotOfCard(Seat seat, CardCode card) const {
    for (int s = 1; s <= MaxHandSlots; ++s)
      if (game->hands()[seat][s] == card) return s;
    return 0;
  }
  void Raise(CardCode card) { game->MouseDown(HumanSprite(SlotOfCard(0, card))); }
  int CountPauses(int ms) const { return static_cast<int>(std::count(pauses.begin(), pauses.end(), ms)); }

  SilentTable table;
  std::vector<int> pauses;            // every pause's length, in order
  std::function<void()> duringPause;  // lets a test deliver events while a handler pauses
  DeckSource random;
  ScriptedComputer computer{table};
  MemoryDealRecord records;
  GameObserver* observer = nullptr;  // set before Build to watch the game's events
  std::unique_ptr<Game> game;
};

// A deal without the joker: each seat receives 13 cards of the listed ranks, suits filled in.
inline std::vector<std::vector<CardCode>> StandardDeal() {
  std::vector<std::vector<CardCode>> rows(4);
  for (int rank = 1; rank <= 13; ++rank)
    for (int seat = 0; seat < 4; ++seat) rows[seat].push_back(CardOf(seat, rank));
  return rows;
}

}  // namespace ratoba::testing
