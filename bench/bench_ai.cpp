// Speed of the computer player's decisions over a fixed, seeded set of dealt hands.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ai/exchange_choice.h"
#include "ai/search.h"
#include "core/cards.h"
#include "core/fnv_hash.h"

namespace ratoba {
namespace {

constexpr int kHands = 10000;

struct Decision {
  HandRow hand{};
  int dealt = 0;
  FieldState field;
  int want = 1;
};

// A play of the given kind on the table, with a random ordinary representative.
FieldState RandomField(int kind, std::mt19937& random) {
  FieldState field;
  if (kind == PlayNone) return field;
  field.FieldKind = kind;
  field.FieldCount =
      kind == PlayGroup ? 1 + static_cast<int>(random() % 4) : 3 + static_cast<int>(random() % 3);
  field.FieldStrength = 1 + static_cast<int>(random() % 52);
  return field;
}

// 13 and 14 cards, with and without the joker in the deck, both orders, every kind of table.
std::vector<Decision> MakeDecisions() {
  std::vector<Decision> set(kHands);
  MersenneSource cards(20261220u);
  std::mt19937 random(1234567u);
  for (int i = 0; i < kHands; ++i) {
    Decision& d = set[i];
    Deck deck;
    BuildDeck(deck, (i / 2) % 2 == 0 ? 0u : LeaveOutJoker, cards);
    d.dealt = 13 + i % 2;
    for (int s = 1; s <= d.dealt; ++s) d.hand[s] = DrawCard(deck);
    d.field = RandomField((i / 4) % 3, random);
    d.field.Revolution = (i / 12) % 2 == 1;
    d.want = 1 + (i / 2) % 2;
  }
  return set;
}

const std::vector<Decision>& Decisions() {
  static const std::vector<Decision> set = MakeDecisions();
  return set;
}

SearchRequest RequestFor(const Decision& d) {
  SearchRequest r;
  r.seat = 1;
  r.hand = &d.hand;
  r.dealt = d.dealt;
  r.field = d.field;
  return r;
}

int PlayDecision(const Decision& d) {
  SearchStats stats;
  benchmark::DoNotOptimize(ChoosePlay(RequestFor(d), &stats));
  return stats.CompletePlans;
}

int GiveawayDecision(const Decision& d) {
  SearchStats stats;
  benchmark::DoNotOptimize(ChooseGiveaway(RequestFor(d), d.want, &stats));
  return stats.CompletePlans;
}

// The fastest of some runs of one decision, which leaves out interruptions by the system.
template <typename Decide>
double FastestRun(const Decision& d, Decide decide, int runs, int& mostPlans) {
  double best = 1e30;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    mostPlans = std::max(mostPlans, decide(d));
    const auto stop = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double, std::micro>(stop - start).count());
  }
  return best;
}

// Each decision timed on its own; the twenty slowest are timed again with more runs.
template <typename Decide>
void ReportSpread(benchmark::State& state, Decide decide) {
  const std::vector<Decision>& set = Decisions();
  std::vector<std::pair<double, int>> micros;
  micros.reserve(set.size());
  int mostPlans = 0;
  for (int i = 0; i < static_cast<int>(set.size()); ++i)
    micros.push_back({FastestRun(set[i], decide, 3, mostPlans), i});
  std::sort(micros.begin(), micros.end());
  const double median = micros[micros.size() / 2].first;
  double slowest = 0;
  for (size_t k = micros.size() - std::min<size_t>(20, micros.size()); k < micros.size(); ++k)
    slowest = std::max(slowest, FastestRun(set[micros[k].second], decide, 50, mostPlans));
  state.counters["median_us"] = median;
  state.counters["slowest_us"] = slowest;
  state.counters["most_plans"] = mostPlans;
}

template <typename Decide>
void RunDecisions(benchmark::State& state, Decide decide) {
  const std::vector<Decision>& set = Decisions();
  size_t next = 0;
  long long plans = 0;
  for (auto _ : state) {
    plans += decide(set[next]);
    next = (next + 1) % set.size();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["plans_per_decision"] = benchmark::Counter(
      static_cast<double>(plans) / static_cast<double>(std::max<long long>(state.iterations(), 1)));
  ReportSpread(state, decide);
}

void BM_ChoosePlay(benchmark::State& state) { RunDecisions(state, PlayDecision); }
void BM_ChooseGiveaway(benchmark::State& state) { RunDecisions(state, GiveawayDecision); }

BENCHMARK(BM_ChoosePlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChooseGiveaway)->Unit(benchmark::kMicrosecond);

std::string SlotText(const std::array<int, MaxPlayCards + 1>& slots, int count) {
  std::string text;
  for (int e = 1; e <= count; ++e) text += std::to_string(slots[e]) + ",";
  return text;
}

// The complete plans the searches of the fixed positions go through, and a signature of what they
// choose (FNV-1a over the chosen slots), for the test that pins the search's behaviour.
int PrintPlanCounts() {
  long long playPlans = 0, giveawayPlans = 0;
  Fnv1a choices;
  for (const Decision& d : Decisions()) {
    SearchStats stats;
    const PlayOrder play = ChoosePlay(RequestFor(d), &stats);
    playPlans += stats.CompletePlans;
    choices.Add(std::to_string(play.Kind) + ":" + SlotText(play.Slots, play.Count) + ";");
    const SlotList given = ChooseGiveaway(RequestFor(d), d.want, &stats);
    giveawayPlans += stats.CompletePlans;
    choices.Add(SlotText(given.Slots, given.Count) + ";");
  }
  std::printf("play plans: %lld\ngiveaway plans: %lld\nchoices: %016" PRIx64 "\n", playPlans, giveawayPlans,
              choices.Value());
  return 0;
}

}  // namespace
}  // namespace ratoba

// --plan-counts prints the figures of the fixed positions instead of timing them.
int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--plan-counts") return ratoba::PrintPlanCounts();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
