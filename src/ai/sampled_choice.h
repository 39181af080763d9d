// The choice among candidate moves by their points on sampled deals, within a budget of playouts.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "ai/candidate_plays.h"

namespace ratoba {

constexpr int MostDeals = 64;

// What a play a strong player winces at costs on top (only the planner's move can be one); the
// best move of such a cost has to lead the others by twice the noise.
constexpr int WinceCost = 4;

// How many deals the candidates meet: the first round, the most for one candidate, and the most
// playouts of the whole decision.
struct SampleBudget {
  int firstDeals = 0;
  int mostDeals = 0;
  int mostPlayouts = 0;
};

// The playouts a choice ran, and those of them dropped for an internal error.
struct SampleTally {
  long long playouts = 0;
  long long discarded = 0;
};

// The points of every candidate on every deal it met, in tens (a hand brings -20..20 points); a
// playout that met an internal error is left out.
class DealScores {
 public:
  static constexpr std::int8_t Dropped = -128;
  void Set(int c, int d, int points) { scores_[c][d] = static_cast<std::int8_t>(points / 10); }
  void Drop(int c, int d) { scores_[c][d] = Dropped; }
  double Mean(int c, int deals) const {
    long long sum = 0;
    int counted = 0;
    for (int d = 0; d < deals; ++d)
      if (scores_[c][d] != Dropped) sum += scores_[c][d], ++counted;
    return counted > 0 ? static_cast<double>(sum) / counted : -1e9;
  }
  // True when a's lead over b on the deals both met is within `errors` standard errors of its mean.
  bool WithinNoise(int a, int b, int deals, double errors) const {
    double sum = 0, squares = 0;
    int n = 0;
    for (int d = 0; d < deals; ++d) {
      if (scores_[a][d] == Dropped || scores_[b][d] == Dropped) continue;
      const double lead = scores_[a][d] - scores_[b][d];
      sum += lead, squares += lead * lead, ++n;
    }
    if (n == 0) return true;
    const double mean = sum / n;
    const double variance = n > 1 ? std::max(0.0, (squares - sum * mean) / (n - 1)) : 0.0;
    return mean <= errors * std::sqrt(variance / n);
  }

 private:
  std::array<std::array<std::int8_t, MostDeals>, MaxCandidates> scores_{};
};

// Successive halving over the candidates on common deals: every candidate meets the first deals,
// the better half goes on to twice as many, down to the last two, which meet as many deals as the
// level allows or the budget lasts; no more playouts run than the budget holds. The best mean
// wins, an equal mean going to the lower cost, then to candidate 0 (the planner's move); but a
// move of lower cost whose mean trails the best by no more than the noise of the sample is as
// good, and a strong player prefers it.
template <class Evaluate>
int PickBest(int count, const std::array<int, MaxCandidates>& costs, const SampleBudget& budget,
             Evaluate&& evaluate, SampleTally& tally) {
  count = std::min(count, budget.mostPlayouts);
  DealScores scores;
  std::array<int, MaxCandidates> alive{};
  for (int c = 0; c < count; ++c) alive[c] = c;
  int living = count, done = 0, spent = 0;
  int deals = std::clamp(budget.mostPlayouts / std::max(count, 1), 1, std::min(budget.firstDeals, MostDeals));
  auto better = [&](int a, int b) {
    const double ma = scores.Mean(a, done), mb = scores.Mean(b, done);
    if (ma != mb) return ma > mb;
    return costs[a] != costs[b] ? costs[a] < costs[b] : a < b;
  };
  while (true) {
    for (int i = 0; i < living; ++i) {
      const int c = alive[i];
      for (int d = done; d < deals; ++d) {
        bool ok = false;
        const int points = evaluate(c, d, ok);
        ++spent;
        if (ok) {
          scores.Set(c, d, points);
        } else {
          scores.Drop(c, d);
          ++tally.discarded;
        }
      }
    }
    done = deals;
    std::sort(alive.begin(), alive.begin() + living, better);
    const int nextDeals = std::min({deals * 2, budget.mostDeals, MostDeals});
    const int kept = living > 2 ? (living + 1) / 2 : living;
    if (living == 1 || nextDeals == deals || spent + kept * (nextDeals - deals) > budget.mostPlayouts) break;
    living = kept;
    deals = nextDeals;
  }
  tally.playouts += spent;
  const int best = alive[0];
  int chosen = best;
  const double noise = costs[best] >= WinceCost ? 2.0 : 1.0;
  for (int i = 1; i < living; ++i) {
    const int c = alive[i];
    if (costs[c] < costs[chosen] && scores.WithinNoise(best, c, done, noise)) chosen = c;
  }
  return chosen;
}

}  // namespace ratoba
