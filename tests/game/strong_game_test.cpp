// The stronger levels inside the real game: the hand playout agrees with the game move for move,
// every move of every level is legal, and a seat decides on what it may know and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ai/deal_sampler.h"
#include "ai/hand_playout.h"
#include "core/rules.h"
#include "fixtures.h"
#include "game/autopilot.h"
#include "game/search_player.h"
#include "headless/silent_table.h"

namespace ratoba {
namespace {

using namespace fixtures;

Settings Rules(bool joker, bool decay) {
  Settings settings;
  settings.UseJoker = joker ? FlagOn : FlagOff;
  settings.DecayOn = decay ? FlagOn : FlagOff;
  return settings;
}

// Far more autopilot steps than one hand takes: the exchange, 54 plays and three passes after each.
constexpr int MostStepsPerHand = 1000;

// A whole game on a silent table, the human's seat played through his inputs; the computer player
// decides for every seat, the human's included.
struct SeededGame {
  SeededGame(unsigned seed, const Settings& settings, std::array<int, MaxSeats> levels,
             GameObserver* observer, ComputerPlayer* decider = nullptr, int seats = DefaultSeats)
      : random(seed),
        player(decider != nullptr ? *decider : computer),
        strengths(levels),
        human(player, levels[0], &random) {
    game.emplace(GameServices{table, random, player, records, observer, nullptr, &strengths}, settings);
    game->SetSeats(seats);
    game->Load();
    game->PressButton(CmdStart);
  }
  // Plays until the given number of hands has ended; false when the game stopped or a hand ran
  // past any length a hand can have.
  bool PlayHands(int hands) {
    for (int played = 0, steps = 0; played < hands; ++steps) {
      if (steps > MostStepsPerHand * hands) return false;
      const Autopilot::Step step = autopilot.Advance(*game);
      if (step == Autopilot::Step::Stuck) return false;
      if (step != Autopilot::Step::HandOver) continue;
      if (++played < hands) game->PressButton(CmdNext);
    }
    return true;
  }
  SilentTable table;
  MersenneSource random;
  SearchPlayer computer{table};
  ComputerPlayer& player;
  NoDealRecord records;
  std::array<int, MaxSeats> strengths;
  SearchStrategy human;
  Autopilot autopilot{human};
  std::optional<Game> game;
};

// Takes the position at the first turn of each hand and the moves made, and plays the same hand
// through the playout when it ends.
class PlayoutComparer final : public GameObserver {
 public:
  struct Move {
    Seat seat;
    std::vector<int> ranks;  // empty for a pass
  };
  void OnDeal(int, const Players& players, const Hands&, Seat) override {
    moves.clear();
    started = false;
    pointsBefore = players;
  }
  // The first turn of a hand: the exchange is over and the leader is to move.
  void OnTurn(Seat) override { Start(); }
  void OnPlay(Seat seat, const HandRow& before, int, const FieldState&, const PlayOrder& play) override {
    moves.push_back({seat, RanksOf(before, play)});
  }
  void OnPass(Seat seat, const HandRow&, int, const FieldState&) override {
    moves.push_back({seat, {}});
  }
  void OnEnd(const Players& players) override {
    CountedErrors errors;
    for (size_t m = 0; m < moves.size(); ++m) {
      ASSERT_FALSE(position.ended) << "the playout ended before move " << m;
      ASSERT_EQ(position.current, moves[m].seat) << "move " << m;
      const PlayOrder order = PlannerMove(position, errors);
      ASSERT_EQ(RanksOf(position.hands[position.current], order), moves[m].ranks) << "move " << m;
      ApplyTurn(position, order, errors);
    }
    ASSERT_TRUE(position.ended);
    EXPECT_EQ(errors.count, 0);
    const std::array<int, MaxSeats> points = HandPoints(position);
    for (Seat s = 0; s < game->seats(); ++s) {
      EXPECT_EQ(position.nextTitles[s], players[s].NextTitle) << "seat " << s;
      EXPECT_EQ(points[s], players[s].Points - pointsBefore[s].Points) << "seat " << s;
    }
    ++handsCompared;
  }
  const Game* game = nullptr;
  int handsCompared = 0;

 private:
  // The hands as the exchange left them, the leader to move.
  void Start() {
    if (started) return;
    started = true;
    position = PlayoutPosition{};
    position.seats = game->seats();
    for (Seat s = 0; s < game->seats(); ++s) {
      const PlayerRecord& p = game->players()[s];
      for (int slot = 1; slot <= p.Dealt; ++slot)
        if (game->hands()[s][slot] != NoCard)
          position.hands[s][++position.cardsLeft[s]] = game->hands()[s][slot];
      position.titles[s] = p.Title;
    }
    position.current = game->currentSeat();
    position.lastPlayed = game->lastPlayedSeat();
    position.decayOn = game->settings().DecayOn != 0;
  }
  std::vector<Move> moves;
  bool started = false;
  Players pointsBefore{};
  PlayoutPosition position;
};

TEST(HandPlayout, PlaysEveryHandAsTheGameDoes) {
  for (const bool joker : {false, true}) {
    for (const bool decay : {false, true}) {
      PlayoutComparer comparer;
      SeededGame g(1000 + joker * 2 + decay, Rules(joker, decay), {0, 0, 0, 0}, &comparer);
      comparer.game = &*g.game;
      ASSERT_TRUE(g.PlayHands(150));
      EXPECT_EQ(comparer.handsCompared, 150);
      EXPECT_TRUE(g.table.errors.empty());
      EXPECT_EQ(g.autopilot.refusedPlays, 0);
    }
  }
}

TEST(HandPlayout, PlaysEveryHandAsTheGameDoesAtEveryNumberOfSeats) {
  for (const int seats : {3, 5, 6}) {
    const bool joker = seats != 5, decay = seats != 3;
    PlayoutComparer comparer;
    SeededGame g(2000 + seats, Rules(joker, decay), {}, &comparer, nullptr, seats);
    comparer.game = &*g.game;
    ASSERT_TRUE(g.PlayHands(60)) << seats;
    EXPECT_EQ(g.game->seats(), seats);
    EXPECT_EQ(comparer.handsCompared, 60) << seats;
    EXPECT_TRUE(g.table.errors.empty()) << seats;
    EXPECT_EQ(g.autopilot.refusedPlays, 0) << seats;
  }
}

// Every play a seat makes is one the table's own check accepts, in the play order it gives.
class LegalityCheck final : public GameObserver {
 public:
  void OnPlay(Seat seat, const HandRow& before, int dealt, const FieldState& field,
              const PlayOrder& play) override {
    RaisedSlots raised{};
    for (int e = 1; e <= play.Count; ++e) raised[play.Slots[e]] = true;
    RecordedErrors errors;
    const SelectionVerdict verdict = CheckSelection(before, dealt, raised, play.Count, field, errors);
    EXPECT_TRUE(verdict.Legal) << "seat " << seat;
    EXPECT_EQ(verdict.Order.Kind, play.Kind);
    EXPECT_EQ(verdict.Order.Slots[1] != 0 ? before[verdict.Order.Slots[1]] : 0, before[play.Slots[1]])
        << "the representative";
    ++plays;
  }
  int plays = 0;
};

TEST(StrongLevels, EveryMoveIsLegal) {
  for (const bool joker : {false, true}) {
    LegalityCheck check;
    SeededGame g(77 + joker, Rules(joker, joker), {2, 1, 2, 1}, &check);
    ASSERT_TRUE(g.PlayHands(12));
    EXPECT_GT(check.plays, 200);
    EXPECT_TRUE(g.table.errors.empty());
    EXPECT_EQ(g.autopilot.refusedPlays, 0);
    EXPECT_GT(g.computer.stats.decisions, 100);
    EXPECT_EQ(g.computer.stats.discardedPlayouts, 0);
  }
}

TEST(StrongLevels, EveryMoveIsLegalAtThreeAndSixSeats) {
  for (const int seats : {3, 6}) {
    LegalityCheck check;
    SeededGame g(90 + seats, Rules(true, true), {2, 1, 2, 1, 2, 1}, &check, nullptr, seats);
    ASSERT_TRUE(g.PlayHands(4)) << seats;
    EXPECT_GT(check.plays, 60) << seats;
    EXPECT_TRUE(g.table.errors.empty()) << seats;
    EXPECT_EQ(g.autopilot.refusedPlays, 0) << seats;
    EXPECT_GT(g.computer.stats.decisions, 30) << seats;
    EXPECT_EQ(g.computer.stats.discardedPlayouts, 0) << seats;
  }
}

// Seat 1 plays at level 2; it keeps the knowledge it was handed with each decision.
class WatchingComputer final : public ComputerPlayer {
 public:
  explicit WatchingComputer(ErrorReporter& errors) : search_(errors) {}
  PlayOrder ChoosePlay(const SeatKnowledge& k, const ComputerDecision& d) override {
    const PlayOrder play = search_.ChoosePlay(k, d);
    if (k.seat == 1) seen.push_back({k, SlotMaskOf(play)});
    return play;
  }
  SlotList ChooseGiveaway(const SeatKnowledge& k, int want, const ComputerDecision& d) override {
    const SlotList give = search_.ChooseGiveaway(k, want, d);
    if (k.seat == 1) seen.push_back({k, static_cast<unsigned>(give.Slots[1] * 32 + give.Slots[2])});
    return give;
  }
  static unsigned SlotMaskOf(const PlayOrder& play) {
    unsigned mask = 0;
    for (int e = 1; e <= play.Count; ++e) mask |= 1u << play.Slots[e];
    return mask;
  }
  std::vector<std::pair<SeatKnowledge, unsigned>> seen;

 private:
  SearchPlayer search_;
};

bool SameKnowledge(const SeatKnowledge& a, const SeatKnowledge& b) {
  return a.hand == b.hand && a.dealt == b.dealt && a.cardsLeft == b.cardsLeft && a.titles == b.titles &&
         a.log.played == b.log.played && a.log.playedCount == b.log.playedCount && a.given == b.given &&
         a.received == b.received && a.partner == b.partner && a.lastPlayedSeat == b.lastPlayedSeat &&
         a.field.FieldStrength == b.field.FieldStrength && a.places == b.places;
}

std::vector<std::pair<SeatKnowledge, unsigned>> SeatOneDecisions(
    const std::vector<std::vector<CardCode>>& rows) {
  SilentTable table;
  DeckSource random(5);
  WatchingComputer computer(table);
  NoDealRecord records;
  const std::array<int, MaxSeats> levels{0, 2, 0, 0};
  Game game({table, random, computer, records, nullptr, nullptr, &levels}, Settings{});
  SearchStrategy planner(computer);
  Autopilot autopilot(planner);
  game.Load();
  random.QueueDeal(rows);
  game.PressButton(CmdStart);
  // The exchange, the human's lead and seat 1's answer: then seat 2, whose cards differ, moves.
  for (int steps = 0; steps < MostStepsPerHand && computer.seen.size() < 2 &&
                      autopilot.Advance(game) == Autopilot::Step::Acted;
       ++steps) {
  }
  return computer.seen;
}

TEST(StrongLevels, DecideOnlyOnWhatTheSeatMayKnow) {
  std::vector<std::vector<CardCode>> rows(4);
  for (int rank = 1; rank <= 13; ++rank)
    for (int seat = 0; seat < 4; ++seat) rows[seat].push_back(CardOf(seat, rank));
  std::vector<std::vector<CardCode>> swapped = rows;  // seats 2 and 3 trade their low cards
  for (int i = 2; i <= 8; ++i) std::swap(swapped[2][i], swapped[3][i]);
  const auto a = SeatOneDecisions(rows);
  const auto b = SeatOneDecisions(swapped);
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(SameKnowledge(a[i].first, b[i].first)) << "decision " << i;
    EXPECT_EQ(a[i].second, b[i].second) << "decision " << i;
  }
}

// Watches every decision of the stronger levels in a real game: what the seat is told (the joker
// in the deck, every turn of the hand so far, its passes included) and what it chooses.
class StrongSeatAudit final : public ComputerPlayer, public GameObserver {
 public:
  StrongSeatAudit(ErrorReporter& errors, bool joker) : search_(errors), joker_(joker) {}
  PlayOrder ChoosePlay(const SeatKnowledge& k, const ComputerDecision& d) override {
    const PlayOrder play = search_.ChoosePlay(k, d);
    if (d.level == 0) return play;
    CheckKnowledge(k);
    if (Winces(k, play) && RanksOf(k.hand, play) != RanksOf(k.hand, search_.ChoosePlay(k, {}))) ++wincing;
    ++plays;
    return play;
  }
  SlotList ChooseGiveaway(const SeatKnowledge& k, int want, const ComputerDecision& d) override {
    const SlotList give = search_.ChooseGiveaway(k, want, d);
    if (d.level == 0) return give;
    CheckKnowledge(k);
    for (int e = 1; e <= give.Count; ++e) {
      const CardCode card = k.hand[give.Slots[e]];
      EXPECT_FALSE(IsJoker(card) || RankOf(card) <= 2) << "gave away card " << card;
    }
    ++giveaways;
    return give;
  }
  void OnDeal(int, const Players&, const Hands&, Seat) override { seen_.clear(); }
  void OnPlay(Seat seat, const HandRow&, int, const FieldState&, const PlayOrder& play) override {
    seen_.push_back({seat, play.Count});
  }
  void OnPass(Seat seat, const HandRow&, int, const FieldState&) override { seen_.push_back({seat, 0}); }
  int plays = 0, giveaways = 0, wincing = 0;

 private:
  void CheckKnowledge(const SeatKnowledge& k) {
    EXPECT_EQ(k.jokerInDeck, joker_);
    EXPECT_TRUE(DealSampler(k).Valid()) << "seat " << k.seat;
    ASSERT_NE(k.turns, nullptr);
    ASSERT_EQ(k.turns->turnCount, static_cast<int>(seen_.size()));
    for (size_t t = 0; t < seen_.size(); ++t) {
      const TurnRecord& turn = k.turns->turns[t];
      EXPECT_EQ(turn.seat, seen_[t].first) << "turn " << t;
      EXPECT_EQ(turn.passed, seen_[t].second == 0) << "turn " << t;
      EXPECT_EQ(turn.count, seen_[t].second) << "turn " << t;
    }
  }
  // The joker alone while the seat holds eight cards or more; a set of four broken up to answer a
  // single or a pair that a group of a weaker rank beats.
  static bool Winces(const SeatKnowledge& k, const PlayOrder& play) {
    if (play.Kind != PlayGroup) return false;
    std::array<int, RankCount + 1> held{};
    int cards = 0;
    for (int s = 1; s <= k.dealt; ++s)
      if (k.hand[s] != NoCard) ++cards, held[IsJoker(k.hand[s]) ? 0 : RankOf(k.hand[s])]++;
    const CardCode lead = k.hand[play.Slots[1]];
    if (IsJoker(lead)) return play.Count == 1 && cards >= 8;
    const FieldState& f = k.field;
    if (f.FieldKind != PlayGroup || f.FieldCount > 2 || held[RankOf(lead)] != 4) return false;
    for (int rank = 1; rank <= RankCount; ++rank) {
      const int strength = f.StrengthOfRank(rank);
      if (held[rank] >= f.FieldCount && held[rank] < 4 && strength > f.TablePosition() &&
          strength < f.StrengthOfRank(RankOf(lead)) && !IsJoker(f.FieldStrength))
        return true;
    }
    return false;
  }
  SearchPlayer search_;
  bool joker_;
  std::vector<std::pair<Seat, int>> seen_;  // the turns of this hand: seat and cards played
};

TEST(StrongLevels, AreToldEveryTurnAndPlayAsAStrongPlayerWould) {
  for (const bool joker : {false, true}) {
    SilentTable errors;
    StrongSeatAudit audit(errors, joker);
    SeededGame g(300 + joker, Rules(joker, !joker), {2, 1, 2, 2}, &audit, &audit);
    ASSERT_TRUE(g.PlayHands(8));
    EXPECT_GT(audit.plays, 150);
    EXPECT_GE(audit.giveaways, 8);
    EXPECT_EQ(audit.wincing, 0);
    EXPECT_TRUE(g.table.errors.empty());
    EXPECT_TRUE(errors.errors.empty());
  }
}

}  // namespace
}  // namespace ratoba
