// ratoba-sim simulate: plays a whole game through the engine and a silent table.
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/autopilot.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/search_player.h"
#include "game/traced_strategy.h"
#include "headless/silent_table.h"
#include "sim/arguments.h"
#include "sim/commands.h"
#include "sim/trace_writer.h"
#include "store/paths.h"

namespace ratoba::sim {

namespace {

// The defaults are what a run gets when an option is absent. hands stays 0 until --hands is given,
// which is how a missing one is noticed, and seeded is kept apart from seed because 0 is itself a
// seed that can be asked for. An empty trace or dataDir means no trace file or no deal record on
// disk.
struct Options {
  int hands = 0;
  unsigned seed = 0;
  bool seeded = false;
  bool joker = false;
  bool decay = false;
  std::string trace;
  std::string dataDir;
  int seats = DefaultSeats;
  std::array<int, MaxSeats> strength{};
  LocalRules rules;
};

// Each branch tests the name, then hasValue, and only then moves i on to the value. The && order
// therefore keeps argv from being read past its end, and i moves only for the option that matched.
// A value is taken as it stands, so "--trace --joker" names a trace file called --joker.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  const char* strengths = nullptr;  // read once the number of seats is known
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    long long value = 0;
    if (arg == "--hands" && hasValue && ParseNumber(argv[++i], 1, 100000000, value)) {
      options.hands = static_cast<int>(value);
    } else if (arg == "--seed" && hasValue && ParseNumber(argv[++i], 0, 4294967295LL, value)) {
      options.seed = static_cast<unsigned>(value);
      options.seeded = true;
    } else if (arg == "--joker") {
      options.joker = true;
    } else if (arg == "--decay") {
      options.decay = true;
    } else if (arg == "--trace" && hasValue) {
      options.trace = argv[++i];
    } else if (arg == "--data-dir" && hasValue) {
      options.dataDir = argv[++i];
    } else if (arg == "--strength" && hasValue) {
      strengths = argv[++i];
    } else if ((arg == "--players" && hasValue && ParseSeats(argv[++i], options.seats)) ||
               (arg == "--rules" && hasValue && ParseRules(argv[++i], options.rules))) {
    } else {
      // Reached by an unknown name, by an option whose value is missing and by a value its parser
      // refused. In the last case i has already moved on, but arg still holds the option's name,
      // so no other branch matches and the message names the option.
      std::fprintf(stderr, "simulate: bad argument '%s'\n", arg.c_str());
      return std::nullopt;
    }
  }
  // Waiting until the loop is over lets --strength stand before or after --players on the command
  // line.
  if (strengths != nullptr && !ParseStrengths(strengths, options.seats, options.strength)) {
    std::fprintf(stderr, "simulate: bad argument '%s' (one level for each of %d seats)\n", strengths,
                 options.seats);
    return std::nullopt;
  }
  if (options.hands < 1) {
    std::fputs("simulate: --hands N (1 or more) is required\n", stderr);
    return std::nullopt;
  }
  return options;
}

// Counts what the summary reports and passes every event on to the trace.
class Tally final : public GameObserver {
 public:
  Tally(TraceWriter& trace, int seats) : trace_(trace), seats_(seats) {}
  void OnDeal(int n, const Players& p, const Hands& h, Seat leader) override {
    // Titles are counted as they stand when a hand is dealt. IsTitle has to accept a title before
    // it is used as an index into titleHeld, so a player without a valid one adds nothing to the
    // row.
    for (int s = 0; s < seats_; ++s)
      if (IsTitle(p[s].Title, seats_)) ++titleHeld[s][p[s].Title];
    trace_.OnDeal(n, p, h, leader);
  }
  void OnPick(Seat s, const HandRow& h, int d, int a, const SlotList& l) override {
    trace_.OnPick(s, h, d, a, l);
  }
  void OnGiveaway(Seat s, const HandRow& h, int d, int w, const SlotList& l) override {
    trace_.OnGiveaway(s, h, d, w, l);
  }
  void OnSwap(const SlotList& l) override { trace_.OnSwap(l); }
  void OnPlay(Seat s, const HandRow& h, int d, const FieldState& f, const PlayOrder& p) override {
    ++turns;
    // Taken from the play itself, not from the field's Revolution flag: a group of exactly four
    // cards counts, and other kinds of play with four cards do not.
    if (p.Kind == PlayGroup && p.Count == 4) ++revolutions;
    trace_.OnPlay(s, h, d, f, p);
  }
  void OnPass(Seat s, const HandRow& h, int d, const FieldState& f) override {
    // A pass is a turn just as a play is, so the average in the summary covers both.
    ++turns;
    trace_.OnPass(s, h, d, f);
  }
  void OnClear() override { trace_.OnClear(); }
  void OnOut(Seat s, int place) override { trace_.OnOut(s, place); }
  void OnEnd(const Players& p) override {
    ++handsEnded;
    trace_.OnEnd(p);
  }
  void OnCut(Seat s) override { trace_.OnCut(s); }
  void OnSpadeThree(Seat s) override { trace_.OnSpadeThree(s); }
  void OnJackBack(bool on) override { trace_.OnJackBack(on); }
  void OnLock(std::uint8_t suits) override { trace_.OnLock(suits); }
  void OnSkip(Seat s, std::span<const Seat> skipped) override { trace_.OnSkip(s, skipped); }
  void OnDirection(int direction) override { trace_.OnDirection(direction); }
  void OnDiscardDue(Seat s, int most) override { trace_.OnDiscardDue(s, most); }
  void OnDiscard(Seat s, std::span<const CardCode> cards) override { trace_.OnDiscard(s, cards); }
  void OnFoul(Seat s, int title) override { trace_.OnFoul(s, title); }
  void OnUpheaval(Seat lowest, Seat top) override { trace_.OnUpheaval(lowest, top); }
  long long turns = 0, revolutions = 0, handsEnded = 0;
  std::array<std::array<int, MaxSeats>, MaxSeats> titleHeld{};  // [seat][title]

 private:
  TraceWriter& trace_;
  int seats_;
};

void PrintSummary(const Game& game, const Tally& tally, const SilentTable& table, double seconds) {
  const int seats = game.seats();
  std::printf("hands played: %lld\n", tally.handsEnded);
  std::printf("internal errors:");
  std::map<int, int> counts;  // how often each number was reported, by number
  // The map sorts by error number: errors reported as 7, 3, 7 print as " 3 (1 times) 7 (2 times)".
  for (int number : table.errors) ++counts[number];
  if (counts.empty()) std::printf(" none");
  for (const auto& [number, count] : counts) std::printf(" %d (%d times)", number, count);
  std::printf("\nrevolutions: %lld\n", tally.revolutions);
  // The divisor is the number of hands that reached OnEnd, not the number asked for, and with none
  // ended the result is 0.00 instead of a division by zero. With 130 turns in 4 hands it prints
  // 32.50.
  std::printf(
      "average turns per hand: %.2f\n",
      tally.handsEnded ? static_cast<double>(tally.turns) / static_cast<double>(tally.handsEnded) : 0.0);
  for (int s = 0; s < seats; ++s) {
    std::printf("seat %d: points %d, titles held", s, game.players()[s].Points);
    for (int t = 0; t < seats; ++t) std::printf(" %d:%d", t, tally.titleHeld[s][t]);
    std::printf("\n");
  }
  std::printf("mean points per hand:");
  for (int s = 0; s < seats; ++s)
    std::printf(" %.2f",
                tally.handsEnded ? game.players()[s].Points / static_cast<double>(tally.handsEnded) : 0.0);
  std::printf("\n");
  std::printf("hands per second: %.0f\n",
              seconds > 0 ? static_cast<double>(tally.handsEnded) / seconds : 0.0);
}

// The trace written to its end and closed: false, with a message, when any of it could not be written.
bool CloseTrace(TraceWriter& trace, std::FILE* file, const std::string& path) {
  // Finish comes before fclose because it flushes through the file and returns the first error
  // kept. fclose can still fail by itself, and its error is used only when there was no earlier
  // one. The file is closed here in either case, so the caller must have given up ownership.
  int error = trace.Finish();
  if (file != nullptr && std::fclose(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  if (error == 0) return true;
  std::fprintf(stderr, "simulate: cannot write the trace %s: %s\n", path.c_str(), std::strerror(error));
  return false;
}

// False, with a message, when a deal's record or the copy of the one before it could not be written.
bool RecordsKept(const FileDealRecord* records, const std::string& folder) {
  // records is null when no data folder was asked for, and there is then nothing that could have
  // failed.
  if (records == nullptr || records->firstFailure) return true;
  std::fprintf(stderr, "simulate: cannot write the deal record in %s: %s\n", folder.c_str(),
               std::string(DescribeWriteError(records->firstFailure.error)).c_str());
  return false;
}

}  // namespace

// Returns 2 for bad arguments, 1 when a file, the folder, the game or the output fails, and 0
// otherwise. The objects are declared in the order they depend on each other: game and the
// autopilot come last and are destroyed first, while what they were handed still exists.
int RunSimulate(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) return 2;
  // Closes the trace on the early returns below. With no trace asked for it stays null and fclose
  // is not called.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> traceFile(nullptr, std::fclose);
  if (!options->trace.empty()) {
    // Opened before any hand is played, so a bad path is reported at once. Mode "w" empties a file
    // that is already there.
    traceFile.reset(std::fopen(options->trace.c_str(), "w"));
    if (!traceFile) {
      std::fprintf(stderr, "simulate: cannot write %s\n", options->trace.c_str());
      return 1;
    }
  }
  // The events are signed whether or not they are written.
  TraceWriter trace(traceFile.get());

  const unsigned seed = options->seeded ? options->seed : ClockSeed();
  // Has to come before the first event, since it heads the trace and tells the writer how many
  // seats to list. It also records the seed in use, so a run seeded from the clock can be repeated
  // with --seed.
  trace.Game(seed, options->hands, options->joker, options->decay, options->strength, options->rules,
             options->seats);
  SilentTable table;
  table.watched = false;
  // Errors the table reports become lines of the trace, and so part of the signature.
  table.onError = [&trace](int number) { trace.Error(number); };
  MersenneSource random(seed);
  SearchPlayer computer(table);
  NoDealRecord noRecord;
  std::optional<FileDealRecord> fileRecord;
  if (!options->dataDir.empty()) {
    if (!EnsureFolder(options->dataDir)) {
      std::fprintf(stderr, "simulate: cannot use the folder %s\n", options->dataDir.c_str());
      return 1;
    }
    fileRecord.emplace(BuildProgramPaths(CurrentExecutablePath("ratoba-sim"), options->dataDir, "",
                                         SystemPathEnvironment()));
  }
  // The cast gives both arms of the conditional a common base type. Both stores are declared
  // outside the if, so the reference stays valid for the whole run.
  DealRecordStore& records = fileRecord ? static_cast<DealRecordStore&>(*fileRecord) : noRecord;
  Tally tally(trace, options->seats);
  Settings settings;
  settings.UseJoker = options->joker ? -1 : 0;
  settings.DecayOn = options->decay ? -1 : 0;
  settings.Rules = options->rules;
  // The game gets a pointer to the strengths inside options, so options has to outlive it.
  Game game({table, random, computer, records, &tally, nullptr, &options->strength}, settings);
  game.SetSeats(options->seats);
  // The player in the human's seat uses seat 0's strength and the same computer and random objects
  // as the game. It is given tally too, so what it reports is counted and traced along with the
  // game's own events.
  TracedSearchStrategy human(computer, options->strength[0], random, tally);
  Autopilot autopilot(human, &table);

  // The time covers loading, starting and playing, but not the setup above. The steady clock keeps
  // a change of the system time out of the rate.
  const auto started = std::chrono::steady_clock::now();
  game.Load();
  game.PressButton(CmdStart);
  // Fewer hands than asked for means the game broke off. overran tells a hand that passed the step
  // limit from any other stop, and neither case prints a summary or signature.
  if (autopilot.PlayHands(game, options->hands) < options->hands) {
    if (autopilot.overran)
      std::fprintf(stderr, "simulate: hand %d went on past %d steps (internal error %d); the game stops\n",
                   game.handNumber(), MostStepsPerHand, HandWithoutEnd);
    else
      std::fputs("simulate: the game stopped unexpectedly\n", stderr);
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  PrintSummary(game, tally, table, seconds);
  std::printf("signature: %016" PRIx64 "\n", trace.Signature());
  // release gives the file up to CloseTrace, so that the unique_ptr does not close it a second
  // time.
  const bool traced = CloseTrace(trace, traceFile.release(), options->trace);
  const bool kept = RecordsKept(fileRecord ? &*fileRecord : nullptr, options->dataDir);
  const bool printed = std::fflush(stdout) == 0;
  // The three results were worked out beforehand because && would stop at the first failure; this
  // way each check runs and prints its own message.
  return traced && kept && printed ? 0 : 1;
}

}  // namespace ratoba::sim
