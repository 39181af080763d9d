// ratoba-sim match: many independent games between levels, the seats rotated so that every level
// sits in every seat equally often, played over worker threads. Each game's seed comes from the
// match seed and the game's number, so the figures do not depend on the number of workers.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/rule_table.h"
#include "game/autopilot.h"
#include "game/game.h"
#include "game/search_player.h"
#include "headless/silent_table.h"
#include "sim/arguments.h"
#include "sim/commands.h"

namespace ratoba::sim {

namespace {

struct MatchOptions {
  int seats = DefaultSeats;
  std::array<int, MaxSeats> strength{};
  int games = 0, hands = 0, jobs = 1;
  unsigned seed = 1;
  bool joker = false, decay = false;
  LocalRules rules;
};

std::optional<MatchOptions> ParseMatchOptions(int argc, char** argv) {
  MatchOptions o;
  const char* strengths = nullptr;  // read once the number of seats is known
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    long long value = 0;
    if (arg == "--strength" && hasValue) {
      strengths = argv[++i];
    } else if ((arg == "--players" && hasValue && ParseSeats(argv[i + 1], o.seats)) ||
               (arg == "--rules" && hasValue && ParseRules(argv[i + 1], o.rules))) {
      ++i;
    } else if (arg == "--games" && hasValue && ParseNumber(argv[++i], 1, 10000000, value)) {
      o.games = static_cast<int>(value);
    } else if (arg == "--hands" && hasValue && ParseNumber(argv[++i], 1, 100000, value)) {
      o.hands = static_cast<int>(value);
    } else if (arg == "--jobs" && hasValue && ParseNumber(argv[++i], 1, 256, value)) {
      o.jobs = static_cast<int>(value);
    } else if (arg == "--seed" && hasValue && ParseNumber(argv[++i], 0, 4294967295LL, value)) {
      o.seed = static_cast<unsigned>(value);
    } else if (arg == "--joker") {
      o.joker = true;
    } else if (arg == "--decay") {
      o.decay = true;
    } else {
      std::fprintf(stderr, "match: bad argument '%s'\n", arg.c_str());
      return std::nullopt;
    }
  }
  if (strengths != nullptr && !ParseStrengths(strengths, o.seats, o.strength)) {
    std::fprintf(stderr, "match: bad argument '%s' (one level for each of %d seats)\n", strengths, o.seats);
    return std::nullopt;
  }
  if (o.games < 1 || o.hands < 1) {
    std::fputs("match: --games G and --hands H (1 or more) are required\n", stderr);
    return std::nullopt;
  }
  return o;
}

// What one game gave each entry of the strength list (the players), whatever seat it sat in.
struct GameResult {
  std::array<int, MaxSeats> points{};
  std::array<std::array<int, MaxSeats>, MaxSeats> places{};  // places[player][place - 1]: hands
  std::map<int, int> errors;
  int refusedPlays = 0;
};

// Counts the places of one game, by seat: the seats out in order, the one left last.
class PlaceCounter final : public GameObserver {
 public:
  explicit PlaceCounter(int seats = DefaultSeats) : seats_(seats) {}
  void OnDeal(int, const Players&, const Hands&, Seat) override { out.fill(false); }
  void OnOut(Seat seat, int place) override {
    if (place >= 1 && place < seats_) ++places[seat][place - 1], out[seat] = true;
  }
  void OnEnd(const Players&) override {
    for (Seat s = 0; s < seats_; ++s)
      if (!out[s]) ++places[s][seats_ - 1];
  }
  std::array<std::array<int, MaxSeats>, MaxSeats> places{};
  std::array<bool, MaxSeats> out{};

 private:
  int seats_;
};

// Match seed and game number are packed into the upper and lower half of one 64-bit number, so
// different pairs start apart. Each mixing step can be undone, which keeps them apart until the
// cut to 32 bits, where two may meet.
std::uint32_t GameSeed(unsigned matchSeed, int game) {
  std::uint64_t z = (static_cast<std::uint64_t>(matchSeed) << 32) + static_cast<std::uint64_t>(game);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>(z ^ (z >> 31));
}

// The settings every game of a match is played with: the defaults but for the joker, decay and house rules.
Settings MatchSettings(const MatchOptions& o) {
  Settings settings;
  settings.UseJoker = o.joker ? FlagOn : FlagOff;
  settings.DecayOn = o.decay ? FlagOn : FlagOff;
  settings.Rules = o.rules;
  return settings;
}

// One worker: its own table, players and game, loaded once and started afresh for every game.
class Worker {
 public:
  explicit Worker(const MatchOptions& o) : options_(o) {
    game_.SetSeats(o.seats);
    game_.Load();
  }

  GameResult Play(int number) {
    const int n = options_.seats;
    const int turn = number % n;  // player p sits in seat (p + turn) % n
    for (int p = 0; p < n; ++p) seats_[(p + turn) % n] = options_.strength[p];
    random_ = MersenneSource(GameSeed(options_.seed, number));  // the game holds it by reference
    table_.errors.clear();
    counter_ = PlaceCounter(n);
    SearchStrategy human(computer_, seats_[0], &random_);
    Autopilot autopilot(human, &table_);
    game_.MenuStart();
    autopilot.PlayHands(game_, options_.hands);
    GameResult result;
    for (int p = 0; p < n; ++p) {
      const Seat seat = (p + turn) % n;
      result.points[p] = game_.players()[seat].Points;
      result.places[p] = counter_.places[seat];
    }
    for (int number : table_.errors) ++result.errors[number];
    result.refusedPlays = autopilot.refusedPlays;
    return result;
  }
  const StrongStats& stats() const { return computer_.stats; }

 private:
  const MatchOptions& options_;
  SilentTable table_;
  MersenneSource random_{1};
  SearchPlayer computer_{table_};
  NoDealRecord records_;
  PlaceCounter counter_;
  std::array<int, MaxSeats> seats_{};  // the level of each seat in the game being played
  // Last, as it holds the members above.
  Game game_{GameServices{table_, random_, computer_, records_, &counter_, nullptr, &seats_},
             MatchSettings(options_)};
};

struct LevelFigures {
  std::vector<double> gameMeans;  // points per hand of the level's players, one entry a game
  std::array<long long, MaxSeats> places{};
};

// A level as --strength names it.
std::string LevelName(int level) { return level == RuleBlindLevel ? RuleBlindCode : std::to_string(level); }

void PrintLevel(int level, const LevelFigures& f, int seats) {
  const double n = static_cast<double>(f.gameMeans.size());
  double mean = 0, var = 0;
  for (double m : f.gameMeans) mean += m / n;
  for (double m : f.gameMeans) var += (m - mean) * (m - mean) / std::max(1.0, n - 1);
  const double half = 1.96 * std::sqrt(var / n);
  long long total = 0;
  for (long long c : f.places) total += c;
  std::printf("level %s: mean points per hand %+.2f (95%% interval %+.2f .. %+.2f), places",
              LevelName(level).c_str(), mean, mean - half, mean + half);
  for (int p = 0; p < seats; ++p)
    std::printf(" %d: %.1f%%", p + 1,
                total ? 100.0 * static_cast<double>(f.places[p]) / static_cast<double>(total) : 0.0);
  std::printf("\n");
}

}  // namespace

int RunMatch(int argc, char** argv) {
  const std::optional<MatchOptions> options = ParseMatchOptions(argc, argv);
  if (!options) return 2;
  const MatchOptions& o = *options;
  std::vector<GameResult> results(o.games);
  std::vector<std::unique_ptr<Worker>> workers;
  const int jobs = std::min(o.jobs, o.games);
  for (int j = 0; j < jobs; ++j) workers.push_back(std::make_unique<Worker>(o));
  std::atomic<int> next{0};
  const auto started = std::chrono::steady_clock::now();
  std::vector<std::thread> threads;
  for (int j = 0; j < jobs; ++j)
    threads.emplace_back([&, j] {
      for (int g = next++; g < o.games; g = next++) results[g] = workers[j]->Play(g);
    });
  for (std::thread& t : threads) t.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::printf("games: %d of %d hands, ", o.games, o.hands);
  if (o.seats != DefaultSeats) std::printf("%d players, ", o.seats);
  std::printf("strength");
  for (int p = 0; p < o.seats; ++p) std::printf("%s%s", p == 0 ? " " : ",", LevelName(o.strength[p]).c_str());
  std::printf(", seats rotated");
  int listed = 0;
  for (const LocalRuleRow& row : texts::LocalRuleRows)
    if (o.rules.has(row.rule))
      std::printf("%s%s", listed++ == 0 ? ", rules " : ",", std::string(row.key).c_str());
  std::printf("\n");
  std::map<int, LevelFigures> levels;
  std::map<int, int> errors;
  int refused = 0;
  for (const GameResult& r : results) {
    std::map<int, std::pair<double, int>> sums;  // level -> points per hand summed, players
    for (int p = 0; p < o.seats; ++p) {
      auto& [sum, players] = sums[o.strength[p]];
      sum += static_cast<double>(r.points[p]) / o.hands;
      ++players;
      for (int place = 0; place < o.seats; ++place)
        levels[o.strength[p]].places[place] += r.places[p][place];
    }
    for (const auto& [level, sum] : sums) levels[level].gameMeans.push_back(sum.first / sum.second);
    for (const auto& [number, count] : r.errors) errors[number] += count;
    refused += r.refusedPlays;
  }
  for (auto it = levels.rbegin(); it != levels.rend(); ++it) PrintLevel(it->first, it->second, o.seats);
  std::printf("internal errors:");
  if (errors.empty()) std::printf(" none");
  for (const auto& [number, count] : errors) std::printf(" %d (%d times)", number, count);
  StrongStats stats;
  for (const auto& w : workers) {
    stats.decisions += w->stats().decisions;
    stats.playouts += w->stats().playouts;
    stats.discardedPlayouts += w->stats().discardedPlayouts;
  }
  std::printf("\nrefused plays: %d\nplayouts: %lld, discarded after an internal error: %lld\n", refused,
              stats.playouts, stats.discardedPlayouts);
  std::printf("sampled decisions: %lld, per second: %.0f\n", stats.decisions,
              seconds > 0 ? static_cast<double>(stats.decisions) / seconds : 0.0);
  return 0;
}

}  // namespace ratoba::sim
