#include "ai/strong_player.h"

#include <algorithm>
#include <cstdlib>

#include "ai/candidate_plays.h"
#include "ai/deal_sampler.h"
#include "ai/exchange_choice.h"
#include "ai/exchange_pick.h"
#include "ai/hand_playout.h"

namespace ratoba {
namespace {

// How much one level tries: the deals of the first round, the most deals and playouts of one
// decision, the candidate moves and, for the exchange, how many of the weakest cards it combines.
struct LevelBudget {
  int firstDeals = 0;
  int mostDeals = 0;
  int mostPlayouts = 0;
  int mostCandidates = 0;
  CandidateShape shape;
  int giveawayPool = 0;
  // Deals drawn for each one used, keeping the one that best explains the others' last turns.
  int drawsPerDeal = 1;
  int turnsExplained = 0;
};

constexpr int MostDeals = 64;

constexpr LevelBudget Budgets[StrongestLevel + 1] = {
    {},
    {4, 8, 100, 5, {false, false}, 4, 1, 0},
    {8, 64, 700, MaxCandidates, {true, true}, 7, 6, 6},
};

double Mean(long long sum, int count) { return count > 0 ? static_cast<double>(sum) / count : -1e9; }

// Successive halving over the candidates on common deals: every candidate meets the first deals,
// the better half goes on to twice as many, down to the last two, which meet as many deals as the
// level allows or the budget lasts. Among the
// last ones standing the best mean wins; candidate 0 (the planner's move) wins a tie.
template <class Evaluate>
int PickBest(int count, const LevelBudget& budget, Evaluate&& evaluate, StrongStats* stats) {
  std::array<long long, MaxCandidates> sum{};
  std::array<int, MaxCandidates> counted{};
  std::array<int, MaxCandidates> alive{};
  for (int c = 0; c < count; ++c) alive[c] = c;
  int living = count, deals = std::min(budget.firstDeals, MostDeals), done = 0, spent = 0;
  while (true) {
    for (int i = 0; i < living; ++i) {
      const int c = alive[i];
      for (int d = done; d < deals; ++d) {
        bool ok = false;
        const int points = evaluate(c, d, ok);
        ++spent;
        if (ok) {
          sum[c] += points;
          ++counted[c];
        } else if (stats != nullptr) {
          ++stats->discardedPlayouts;
        }
      }
    }
    done = deals;
    const int nextDeals = std::min({deals * 2, budget.mostDeals, MostDeals});
    const int kept = living > 2 ? (living + 1) / 2 : living;
    if (living == 1 || nextDeals == deals || spent + kept * (nextDeals - deals) > budget.mostPlayouts) break;
    std::stable_sort(alive.begin(), alive.begin() + living,
                     [&](int a, int b) { return Mean(sum[a], counted[a]) > Mean(sum[b], counted[b]); });
    living = kept;
    deals = nextDeals;
  }
  if (stats != nullptr) stats->playouts += spent;
  int best = alive[0];
  for (int i = 1; i < living; ++i) {
    const int c = alive[i];
    const double m = Mean(sum[c], counted[c]), b = Mean(sum[best], counted[best]);
    if (m > b || (m == b && c < best)) best = c;
  }
  return best;
}

// The deals of one decision, drawn in order as they are first needed. Where the level says so,
// each is the likeliest of a few draws: the one whose cards best explain the other seats' last
// turns as the planner's (the first that explains them all).
class DealCache {
 public:
  DealCache(const DealSampler& sampler, const SeatKnowledge& knowledge, const LevelBudget& budget,
            std::uint64_t seed)
      : sampler_(sampler), knowledge_(knowledge), budget_(budget), random_(seed) {}
  const PlayoutPosition& At(int d) {
    while (drawn_ <= d) Draw(deals_[drawn_++]);
    return deals_[d];
  }

 private:
  void Draw(PlayoutPosition& deal) {
    sampler_.Deal(random_, deal);
    if (budget_.turnsExplained == 0 || knowledge_.turns == nullptr || knowledge_.turns->turnCount == 0)
      return;
    int fewest = PlannerMismatches(deal, knowledge_, budget_.turnsExplained);
    for (int draw = 1; draw < budget_.drawsPerDeal && fewest > 0; ++draw) {
      sampler_.Deal(random_, spare_);
      const int mismatches = PlannerMismatches(spare_, knowledge_, budget_.turnsExplained);
      if (mismatches < fewest) fewest = mismatches, deal = spare_;
    }
  }
  const DealSampler& sampler_;
  const SeatKnowledge& knowledge_;
  const LevelBudget& budget_;
  LocalRandom random_;
  std::array<PlayoutPosition, MostDeals> deals_{};
  PlayoutPosition spare_;
  int drawn_ = 0;
};

const LevelBudget& BudgetOf(int level) { return Budgets[std::clamp(level, 0, StrongestLevel)]; }

SearchRequest RootRequest(const SeatKnowledge& k, const LevelRequest& r) {
  SearchRequest request;
  request.seat = k.seat;
  request.hand = &k.hand;
  request.dealt = k.dealt;
  request.field = k.field;
  request.proofOn = r.proofOn;
  request.errors = r.errors;
  request.hook = r.hook;
  request.rules = k.PlannerView(r.level != RuleBlindLevel);
  return request;
}

// Slot k of the playout's row for each slot of the seat's own row.
std::array<int, HandSlots + 1> PlayoutSlotsOf(const DealSampler& sampler) {
  std::array<int, HandSlots + 1> compact{};
  const auto& own = sampler.OwnSlots();
  for (int k = 1; k <= HandSlots; ++k)
    if (own[k] >= 1) compact[own[k]] = k;
  return compact;
}

// The candidates: the planner's move first, then every other legal play, then the pass when the
// table holds a play; as many as the level tries.
CandidateList Candidates(const SeatKnowledge& k, const PlayOrder& planner, const LevelBudget& budget) {
  CountedErrors ignored;
  const CandidateList legal = LegalPlays(k.hand, k.dealt, k.field, budget.shape, ignored);
  CandidateList list;
  list.plays[list.count++] = planner;
  const unsigned plannerMask = SlotMaskOf(planner);
  if (planner.Kind != PlayNone && k.field.FieldKind != PlayNone && list.count < budget.mostCandidates)
    list.plays[list.count++] = PlayOrder{};
  for (int i = 0; i < legal.count && list.count < budget.mostCandidates; ++i)
    if (SlotMaskOf(legal.plays[i]) != plannerMask) list.plays[list.count++] = legal.plays[i];
  return list;
}

// A play or a giveaway in the slots of the playout's compacted row.
template <class SlotsOfRow>
SlotsOfRow ToPlayoutSlots(const SlotsOfRow& list, const std::array<int, HandSlots + 1>& compact) {
  SlotsOfRow mapped = list;
  for (int e = 1; e <= list.Count; ++e)
    mapped.Slots[e] = list.Slots[e] >= 1 && list.Slots[e] <= HandSlots ? compact[list.Slots[e]] : 0;
  return mapped;
}

Seat PartnerOf(const std::array<int, SeatCount>& titles, Seat seat) {
  const int amount = ExchangeAmountOf(titles[seat]);
  for (Seat s = 0; s < SeatCount; ++s)
    if (s != seat && ExchangeAmountOf(titles[s]) == -amount) return s;
  return seat;
}

// The cards each seat gives in the exchange of a sampled deal: the seat its candidate, the other
// choosing seat as the planner gives, the lower titles their strongest cards.
std::array<SlotList, SeatCount> ExchangeGives(PlayoutPosition& p, Seat seat, const SlotList& own,
                                              ErrorReporter& errors) {
  std::array<SlotList, SeatCount> gives{};
  for (Seat s = 0; s < SeatCount; ++s) {
    const int amount = ExchangeAmountOf(p.titles[s]);
    if (amount == 0) continue;
    if (s == seat) {
      gives[s] = own;
    } else if (amount > 0) {
      SearchRequest request;
      request.seat = s;
      request.hand = &p.hands[s];
      request.dealt = p.cardsLeft[s];
      request.errors = &errors;
      gives[s] = ChooseGiveaway(request, amount);
    } else {
      gives[s] = PickExchangeCards(p.hands[s], p.cardsLeft[s], amount, errors);
    }
  }
  return gives;
}

// Swaps the cards between partners and hands the turn to the lowest title.
void SwapCards(PlayoutPosition& p, const std::array<SlotList, SeatCount>& gives) {
  std::array<HandRow, SeatCount> rows{};
  std::array<int, SeatCount> counts{};
  for (Seat s = 0; s < SeatCount; ++s) {
    std::array<bool, HandSlots + 1> given{};
    for (int e = 1; e <= gives[s].Count; ++e)
      if (gives[s].Slots[e] >= 1 && gives[s].Slots[e] <= HandSlots) given[gives[s].Slots[e]] = true;
    for (int slot = 1; slot <= p.cardsLeft[s]; ++slot)
      if (!given[slot] && p.hands[s][slot] != NoCard) rows[s][++counts[s]] = p.hands[s][slot];
  }
  for (Seat s = 0; s < SeatCount; ++s) {
    const Seat receiver = PartnerOf(p.titles, s);
    for (int e = 1; e <= gives[s].Count && receiver != s; ++e) {
      const int slot = gives[s].Slots[e];
      if (slot < 1 || slot > HandSlots || p.hands[s][slot] == NoCard || counts[receiver] >= HandSlots)
        continue;
      rows[receiver][++counts[receiver]] = p.hands[s][slot];
    }
  }
  p.hands = rows;
  p.cardsLeft = counts;
  Seat leader = 0;
  for (Seat s = SeatCount - 1; s >= 0; --s)
    if (p.titles[s] == 0) leader = s;
  p.current = p.lastPlayed = leader;
}

// A sampled deal from the exchange to the end of the hand, the seat giving its candidate.
// 天変地異 in a sampled deal: the lowest title's whole hand for the top title's, instead of their
// exchange (their titles then give nothing).
bool SwapForUpheaval(PlayoutPosition& p) {
  Seat lowest = -1, top = -1;
  for (Seat s = 0; s < SeatCount; ++s) {
    if (p.titles[s] == TitleRatoba) lowest = s;
    if (p.titles[s] == TitleTycoon) top = s;
  }
  if (lowest < 0 || top < 0 || !UpheavalDue(p.rules, p.hands[lowest], p.cardsLeft[lowest])) return false;
  std::swap(p.hands[lowest], p.hands[top]);
  std::swap(p.cardsLeft[lowest], p.cardsLeft[top]);
  return true;
}

int ExchangeAndPlay(PlayoutPosition p, Seat seat, const SlotList& own, bool& ok) {
  CountedErrors errors;
  std::array<SlotList, SeatCount> gives = ExchangeGives(p, seat, own, errors);
  if (SwapForUpheaval(p))
    for (Seat s = 0; s < SeatCount; ++s)
      if (p.titles[s] == TitleRatoba || p.titles[s] == TitleTycoon) gives[s] = SlotList{};
  SwapCards(p, gives);
  const int points = PlayOutHand(p, seat, ok);
  ok = ok && errors.count == 0;
  return points;
}

// The seat's weakest ordinary cards of slots 1..dealt, weakest first, at most pool of them.
int WeakestCards(const SeatKnowledge& k, int pool, std::array<int, HandSlots + 1>& slots) {
  int n = 0;
  for (int p = 1; p <= RankCount && n < pool; ++p)
    for (int s = 1; s <= k.dealt && s <= HandSlots && n < pool; ++s)
      if (k.hand[s] >= 1 && k.hand[s] <= 52 && StrengthOf(RankOf(k.hand[s]), false) == p) slots[n++] = s;
  return n;
}

// The ranks a giveaway hands over, as a sorted pair, to tell apart choices that differ only in suit.
int RankKey(const SeatKnowledge& k, const SlotList& give) {
  std::array<int, 2> ranks{};
  for (int e = 1; e <= give.Count && e <= 2; ++e) {
    const CardCode card = k.hand[std::clamp(give.Slots[e], 0, HandSlots)];
    ranks[e - 1] = IsJoker(card) ? 14 : RankOf(card);
  }
  return std::min(ranks[0], ranks[1]) * 16 + std::max(ranks[0], ranks[1]);
}

// The planner's choice first, then each other choice of want cards among the weakest.
int GiveawayCandidates(const SeatKnowledge& k, int want, const SlotList& planner, const LevelBudget& budget,
                       std::array<SlotList, MaxCandidates>& list) {
  std::array<int, HandSlots + 1> weak{};
  const int n = WeakestCards(k, budget.giveawayPool, weak);
  std::array<int, MaxCandidates> keys{};
  int count = 0;
  list[count] = planner;
  keys[count++] = RankKey(k, planner);
  auto add = [&](const SlotList& give) {
    const int key = RankKey(k, give);
    for (int i = 0; i < count; ++i)
      if (keys[i] == key) return;
    if (count < MaxCandidates) list[count] = give, keys[count++] = key;
  };
  for (int i = 0; i < n; ++i) {
    if (want == 1) {
      SlotList give;
      give.Add(weak[i]);
      add(give);
      continue;
    }
    for (int j = i + 1; j < n; ++j) {
      SlotList give;
      give.Add(weak[i]);
      give.Add(weak[j]);
      add(give);
    }
  }
  return count;
}

}  // namespace

PlayOrder ChooseLevelPlay(const SeatKnowledge& k, const LevelRequest& r) {
  const PlayOrder planner = ChoosePlay(RootRequest(k, r));
  if (r.level <= 0) return planner;
  if (r.stats != nullptr) ++r.stats->decisions;
  const LevelBudget& budget = BudgetOf(r.level);
  const CandidateList candidates = Candidates(k, planner, budget);
  if (candidates.count <= 1) return planner;
  const DealSampler sampler(k);
  if (!sampler.Valid()) return planner;
  const auto compact = PlayoutSlotsOf(sampler);
  std::array<PlayOrder, MaxCandidates> moves{};
  for (int c = 0; c < candidates.count; ++c) moves[c] = ToPlayoutSlots(candidates.plays[c], compact);
  DealCache deals(sampler, k, budget, r.seed);
  const int best = PickBest(
      candidates.count, budget,
      [&](int c, int d, bool& ok) {
        PlayoutPosition p = deals.At(d);
        CountedErrors errors;
        if (!ApplyTurn(p, moves[c], errors)) {
          ok = false;  // a candidate the house rules forbid is not counted
          return 0;
        }
        const int points = PlayOutHand(p, k.seat, ok);
        ok = ok && errors.count == 0;
        return points;
      },
      r.stats);
  return candidates.plays[best];
}

SlotList ChooseLevelGiveaway(const SeatKnowledge& k, int want, const LevelRequest& r) {
  const SlotList planner = ChooseGiveaway(RootRequest(k, r), want);
  if (r.level <= 0 || want < 1 || want > 2 || planner.Count != want) return planner;
  if (r.stats != nullptr) ++r.stats->decisions;
  const LevelBudget& budget = BudgetOf(r.level);
  std::array<SlotList, MaxCandidates> candidates{};
  const int count = GiveawayCandidates(k, want, planner, budget, candidates);
  if (count <= 1) return planner;
  // Before the exchange the seat knows its dealt cards and everyone's titles, nothing more.
  SeatKnowledge before;
  before.seat = k.seat;
  before.hand = k.hand;
  before.dealt = k.dealt;
  before.jokerInDeck = k.jokerInDeck;
  before.decayOn = k.decayOn;
  before.titles = k.titles;
  before.rules = k.rules;
  before.cardsLeft = k.cardsLeft;
  before.cardsLeft[k.seat] = k.dealt;
  before.lastPlayedSeat = k.seat;
  const DealSampler sampler(before);
  if (!sampler.Valid()) return planner;
  const auto compact = PlayoutSlotsOf(sampler);
  std::array<SlotList, MaxCandidates> gives{};
  for (int c = 0; c < count; ++c) gives[c] = ToPlayoutSlots(candidates[c], compact);
  DealCache deals(sampler, k, budget, r.seed);
  const int best = PickBest(
      count, budget,
      [&](int c, int d, bool& ok) { return ExchangeAndPlay(deals.At(d), k.seat, gives[c], ok); }, r.stats);
  return candidates[best];
}

}  // namespace ratoba
