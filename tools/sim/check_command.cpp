// ratoba-sim check: many seeded games under random house rules, all seats (four unless --players
// says otherwise) of one level, each hand checked: no internal report, no refused play, every hand
// ends, its titles are 0..seats-1 once each, its points sum to 0, and every card dealt is in a
// hand, laid on the table or discarded.
#include <cstdio>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "ai/strong_player.h"
#include "game/autopilot.h"
#include "game/game.h"
#include "game/search_player.h"
#include "headless/silent_table.h"
#include "sim/arguments.h"
#include "sim/commands.h"

namespace ratoba::sim {
namespace {

struct CheckOptions {
  // 0 means not given; parsing refuses to go on without a number of hands.
  long long hands = 0;
  int level = 0;
  int seats = DefaultSeats;
  unsigned seed = 1;
};

std::optional<CheckOptions> ParseCheckOptions(int argc, char** argv) {
  CheckOptions o;
  // The && chain reads argv[++i] only once the name has matched and a value exists. A bad value
  // falls through to the last branch, which names the option, not the value: "--hands 0" reports
  // '--hands'. A repeated option overrides the earlier one.
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    long long value = 0;
    if (arg == "--hands" && hasValue && ParseNumber(argv[++i], 1, 100000000, value)) {
      o.hands = value;
    } else if (arg == "--level" && hasValue && ParseNumber(argv[++i], 0, StrongestLevel, value)) {
      o.level = static_cast<int>(value);
    } else if (arg == "--seed" && hasValue && ParseNumber(argv[++i], 0, 4294967295LL, value)) {
      o.seed = static_cast<unsigned>(value);
    } else if (arg == "--players" && hasValue && ParseSeats(argv[++i], o.seats)) {
    } else {
      std::fprintf(stderr, "check: bad argument '%s'\n", arg.c_str());
      return std::nullopt;
    }
  }
  if (o.hands < 1) {
    std::fputs("check: --hands N (1 or more) is required\n", stderr);
    return std::nullopt;
  }
  return o;
}

// Checks each hand as it ends: its titles and points, and where every dealt card went.
class HandAudit final : public GameObserver {
 public:
  explicit HandAudit(int seats) : seats_(seats) {}
  // Starts the counts afresh for each hand. Hand slots are numbered from 1, and empty ones
  // (NoCard) are not counted as dealt.
  void OnDeal(int, const Players& players, const Hands& hands, Seat) override {
    dealt_ = laid_ = discarded_ = 0;
    pointsBefore_ = 0;
    for (Seat s = 0; s < seats_; ++s) {
      pointsBefore_ += players[s].Points;
      for (int i = 1; i <= players[s].Dealt; ++i) dealt_ += hands[s][i] != NoCard;
    }
  }
  void OnPlay(Seat, const HandRow&, int, const FieldState&, const PlayOrder& play) override {
    laid_ += play.Count;
  }
  void OnDiscard(Seat, std::span<const CardCode> cards) override {
    discarded_ += static_cast<int>(cards.size());
  }
  // Compares the finished hand with what OnDeal noted. For 4 seats the titles must form the set 0
  // to 3; a title given twice leaves the set too small. Points are held against their sum at the
  // deal. If 53 cards were dealt and 6 are held and 40 laid, 7 must have been discarded.
  void OnEnd(const Players& players) override {
    std::set<int> titles, expected;
    int points = 0, held = 0;
    for (Seat s = 0; s < seats_; ++s) {
      titles.insert(players[s].NextTitle);
      expected.insert(s);
      points += players[s].Points;
      held += players[s].CardsLeft;
    }
    if (titles != expected) ++badTitles;
    if (points != pointsBefore_) ++badPoints;
    if (held + laid_ + discarded_ != dealt_) ++lostCards;
    ++ended;
  }
  // Totals over all games of the run; OnDeal leaves them alone.
  long long ended = 0, badTitles = 0, badPoints = 0, lostCards = 0;

 private:
  int seats_;
  int dealt_ = 0, laid_ = 0, discarded_ = 0, pointsBefore_ = 0;
};

// Each game draws its own rules, so this sets how often they change: 120 hands make games of 50,
// 50 and 20.
constexpr int HandsPerGame = 50;

}  // namespace

int RunCheck(int argc, char** argv) {
  const std::optional<CheckOptions> options = ParseCheckOptions(argc, argv);
  if (!options) return 2;
  // Supplies each game's deal seed, house rules, joker and decay flag, in that order. Adding or
  // reordering draws changes which games a given --seed reproduces.
  std::mt19937 pick(options->seed);
  // Declared outside the loop because its counters must add up over every game.
  HandAudit audit(options->seats);
  long long errors = 0, refused = 0, stuck = 0;
  std::array<int, MaxSeats> levels{};
  levels.fill(options->level);
  for (long long left = options->hands; left > 0; left -= HandsPerGame) {
    SilentTable table;
    table.watched = false;
    MersenneSource random(static_cast<unsigned>(pick()));
    SearchPlayer computer(table);
    NoDealRecord records;
    Settings settings;
    // The mask keeps eleven bits of the draw, which gives one of 2048 rule sets.
    settings.Rules = LocalRules(static_cast<std::uint16_t>(pick() & 0x7FF));
    settings.UseJoker = (pick() & 1) != 0 ? FlagOn : FlagOff;
    settings.DecayOn = (pick() & 1) != 0 ? FlagOn : FlagOff;
    Game game({table, random, computer, records, &audit, nullptr, &levels}, settings);
    game.SetSeats(options->seats);
    // Seat 0 is played by the autopilot at the same level as the computer seats, so no input is
    // needed.
    SearchStrategy human(computer, options->level, &random);
    Autopilot autopilot(human, &table);
    game.Load();
    game.PressButton(CmdStart);
    const int hands = static_cast<int>(std::min<long long>(left, HandsPerGame));
    // A game that stops early counts once as stuck. Its unplayed hands are not made up, since left
    // drops by 50 regardless, so the total of ended hands falls short too.
    if (autopilot.PlayHands(game, hands) < hands) ++stuck;
    // The table lasts for one game only, so its errors are added before it goes.
    errors += static_cast<long long>(table.errors.size());
    refused += autopilot.refusedPlays;
  }
  std::printf("hands ended: %lld of %lld\n", audit.ended, options->hands);
  std::printf("internal errors: %lld\nrefused plays: %lld\ngames that stopped: %lld\n", errors, refused,
              stuck);
  std::printf("hands with titles not 0..%d once each: %lld\nhands whose points do not sum to 0: %lld\n",
              options->seats - 1, audit.badTitles, audit.badPoints);
  std::printf("hands that lost or made cards: %lld\n", audit.lostCards);
  const bool ok = audit.ended == options->hands && errors == 0 && refused == 0 && stuck == 0 &&
                  audit.badTitles == 0 && audit.badPoints == 0 && audit.lostCards == 0;
  std::printf("%s\n", ok ? "check: all hands sound" : "check: FAILED");
  // 0 means that all checks held and 1 that some failed; bad arguments returned 2 above.
  return ok ? 0 : 1;
}

}  // namespace ratoba::sim
