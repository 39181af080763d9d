#include "ai/strong_player.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "ai/candidate_plays.h"
#include "ai/deal_sampler.h"
#include "ai/exchange_choice.h"
#include "ai/exchange_pick.h"
#include "ai/hand_playout.h"
#include "ai/sampled_choice.h"
#include "ai/tie_costs.h"

namespace ratoba {
namespace {

// How much one level tries: the deals of the first round, the most deals and playouts of one
// decision, the candidate moves and, for the exchange, how many of the weakest cards it combines.
struct LevelBudget {
  SampleBudget sample;
  int mostCandidates = 0;
  CandidateShape shape;
  int giveawayPool = 0;
  // Deals drawn for each one used, keeping the one that best explains the others' last turns.
  int drawsPerDeal = 1;
  int turnsExplained = 0;
};

constexpr LevelBudget Budgets[StrongestLevel + 1] = {
    {},
    {{4, 8, PlayoutBudgets[1]}, 5, {false, false}, 4, 1, 0},
    {{8, 64, PlayoutBudgets[2]}, MaxCandidates, {true, true}, 9, 6, 6},
};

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
      const int mismatches = PlannerMismatches(spare_, knowledge_, budget_.turnsExplained, fewest);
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

// The best candidate on the sampled deals, its playouts counted in the figures.
template <class Evaluate>
int PickCounted(int count, const std::array<int, MaxCandidates>& costs, const LevelBudget& budget,
                Evaluate&& evaluate, StrongStats* stats) {
  SampleTally tally;
  const int best = PickBest(count, costs, budget.sample, evaluate, tally);
  if (stats != nullptr) stats->playouts += tally.playouts, stats->discardedPlayouts += tally.discarded;
  return best;
}

const LevelBudget& BudgetOf(int level) { return Budgets[std::clamp(level, 0, StrongestLevel)]; }

// The planner's turns a decision remembers: about as many as its playouts search.
int MemoTurns(const LevelBudget& budget) {
  constexpr int SearchedTurnsPerPlayout = 8;
  return budget.sample.mostPlayouts * SearchedTurnsPerPlayout;
}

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
std::array<int, MaxHandSlots + 1> PlayoutSlotsOf(const DealSampler& sampler) {
  std::array<int, MaxHandSlots + 1> compact{};
  const auto& own = sampler.OwnSlots();
  for (int k = 1; k <= MaxHandSlots; ++k)
    if (own[k] >= 1) compact[own[k]] = k;
  return compact;
}

// The candidates: the planner's move first, then the pass when the table holds a play, then every
// other legal play a strong player would make; as many as the level tries.
CandidateList Candidates(const SeatKnowledge& k, const CandidateList& legal, const WinceCheck& wince,
                         const PlayOrder& planner, const LevelBudget& budget) {
  CandidateList list;
  list.plays[list.count++] = planner;
  const unsigned plannerMask = SlotMaskOf(planner);
  if (planner.Kind != PlayNone && k.field.FieldKind != PlayNone && list.count < budget.mostCandidates)
    list.plays[list.count++] = PlayOrder{};
  for (int i = 0; i < legal.count && list.count < budget.mostCandidates; ++i)
    if (SlotMaskOf(legal.plays[i]) != plannerMask && !wince.Winces(legal.plays[i]))
      list.plays[list.count++] = legal.plays[i];
  return list;
}

// A play or a giveaway in the slots of the playout's compacted row.
template <class SlotsOfRow>
SlotsOfRow ToPlayoutSlots(const SlotsOfRow& list, const std::array<int, MaxHandSlots + 1>& compact) {
  SlotsOfRow mapped = list;
  for (int e = 1; e <= list.Count; ++e)
    mapped.Slots[e] = list.Slots[e] >= 1 && list.Slots[e] <= MaxHandSlots ? compact[list.Slots[e]] : 0;
  return mapped;
}

Seat PartnerOf(const std::array<int, MaxSeats>& titles, int seats, Seat seat) {
  const int amount = ExchangeAmountOf(titles[seat], seats);
  for (Seat s = 0; s < seats; ++s)
    if (s != seat && ExchangeAmountOf(titles[s], seats) == -amount) return s;
  return seat;
}

// The cards the other seats give in the exchange of a sampled deal: the other choosing seat as the
// planner gives under the house rules in force, the lower titles their strongest cards. The seat's
// own part is left empty.
struct OthersGives {
  std::array<SlotList, MaxSeats> gives{};
  int errors = 0;  // internal errors met in choosing them
};

// The house rules as a choosing seat of a sampled deal sees them before the exchange: the planner
// plays for them, and the joker is unseen when another seat holds it.
PlannerRules ExchangeRulesOf(const PlayoutPosition& p, Seat s) {
  PlannerRules view;
  view.rules = p.rules;
  view.jokerUnseen = JokerWithAnother(p, s);
  return view;
}

OthersGives OthersGivesOf(const PlayoutPosition& p, Seat seat) {
  CountedErrors errors;
  std::array<SlotList, MaxSeats> gives{};
  for (Seat s = 0; s < p.seats; ++s) {
    const int amount = ExchangeAmountOf(p.titles[s], p.seats);
    if (amount == 0 || s == seat) continue;
    if (amount > 0) {
      SearchRequest request;
      request.seat = s;
      request.hand = &p.hands[s];
      request.dealt = p.cardsLeft[s];
      request.errors = &errors;
      request.rules = ExchangeRulesOf(p, s);
      gives[s] = ChooseGiveaway(request, amount);
    } else {
      gives[s] = PickExchangeCards(p.hands[s], p.cardsLeft[s], amount, errors);
    }
  }
  return {gives, errors.count};
}

// The others' part of the exchange of each sampled deal, worked out when the deal is first played:
// it does not depend on the seat's candidate.
class OthersGivesCache {
 public:
  OthersGivesCache(DealCache& deals, Seat seat) : deals_(deals), seat_(seat) {}
  const OthersGives& At(int d) {
    if (!ready_[d]) gives_[d] = OthersGivesOf(deals_.At(d), seat_), ready_[d] = true;
    return gives_[d];
  }

 private:
  DealCache& deals_;
  Seat seat_;
  std::array<OthersGives, MostDeals> gives_{};
  std::array<bool, MostDeals> ready_{};
};

// Swaps the cards between partners and hands the turn to the lowest title.
void SwapCards(PlayoutPosition& p, const std::array<SlotList, MaxSeats>& gives) {
  Hands rows{};
  std::array<int, MaxSeats> counts{};
  for (Seat s = 0; s < p.seats; ++s) {
    std::array<bool, MaxHandSlots + 1> given{};
    for (int e = 1; e <= gives[s].Count; ++e)
      if (gives[s].Slots[e] >= 1 && gives[s].Slots[e] <= MaxHandSlots) given[gives[s].Slots[e]] = true;
    for (int slot = 1; slot <= p.cardsLeft[s]; ++slot)
      if (!given[slot] && p.hands[s][slot] != NoCard) rows[s][++counts[s]] = p.hands[s][slot];
  }
  for (Seat s = 0; s < p.seats; ++s) {
    const Seat receiver = PartnerOf(p.titles, p.seats, s);
    for (int e = 1; e <= gives[s].Count && receiver != s; ++e) {
      const int slot = gives[s].Slots[e];
      if (slot < 1 || slot > MaxHandSlots || p.hands[s][slot] == NoCard || counts[receiver] >= MaxHandSlots)
        continue;
      rows[receiver][++counts[receiver]] = p.hands[s][slot];
    }
  }
  p.hands = rows;
  p.cardsLeft = counts;
  Seat leader = 0;
  for (Seat s = p.seats - 1; s >= 0; --s)
    if (p.titles[s] == 0) leader = s;
  p.current = p.lastPlayed = leader;
}

// 天変地異 in a sampled deal: the lowest title's whole hand for the top title's, instead of their
// exchange (their titles then give nothing).
bool SwapForUpheaval(PlayoutPosition& p) {
  Seat lowest = -1, top = -1;
  for (Seat s = 0; s < p.seats; ++s) {
    if (p.titles[s] == TitleRatoba) lowest = s;
    if (p.titles[s] == TopTitle(p.seats)) top = s;
  }
  if (lowest < 0 || top < 0 || !UpheavalDue(p.rules, p.hands[lowest], p.cardsLeft[lowest])) return false;
  std::swap(p.hands[lowest], p.hands[top]);
  std::swap(p.cardsLeft[lowest], p.cardsLeft[top]);
  return true;
}

// A sampled deal from the exchange to the end of the hand, the seat giving its candidate.
int ExchangeAndPlay(PlayoutPosition p, Seat seat, const SlotList& own, const OthersGives& others,
                    PlannerMemo& memo, bool& ok) {
  std::array<SlotList, MaxSeats> gives = others.gives;
  if (ExchangeAmountOf(p.titles[seat], p.seats) != 0) gives[seat] = own;
  if (SwapForUpheaval(p))
    for (Seat s = 0; s < p.seats; ++s)
      if (p.titles[s] == TitleRatoba || p.titles[s] == TopTitle(p.seats)) gives[s] = SlotList{};
  SwapCards(p, gives);
  const int points = PlayOutHand(p, seat, ok, &memo);
  ok = ok && others.errors == 0;
  return points;
}

// The ranks a giveaway hands over, as a sorted pair, to tell apart choices that differ only in suit.
int RankKey(const SeatKnowledge& k, const SlotList& give) {
  std::array<int, 2> ranks{};
  for (int e = 1; e <= give.Count && e <= 2; ++e) {
    const CardCode card = CardAt(k, give.Slots[e]);
    ranks[e - 1] = IsJoker(card) ? 14 : RankOf(card);
  }
  return std::min(ranks[0], ranks[1]) * 16 + std::max(ranks[0], ranks[1]);
}

// The planner's choice first unless it gives the joker, a two or an ace; then each other choice
// of want cards among the weakest.
int GiveawayCandidates(const SeatKnowledge& k, int want, const SlotList& planner, const LevelBudget& budget,
                       std::array<SlotList, MaxCandidates>& list) {
  std::array<int, MaxHandSlots + 1> weak{};
  const int n = WeakestCards(k, budget.giveawayPool, weak);
  std::array<int, MaxCandidates> keys{};
  int count = 0;
  auto add = [&](const SlotList& give) {
    const int key = RankKey(k, give);
    for (int i = 0; i < count; ++i)
      if (keys[i] == key) return;
    if (count < MaxCandidates) list[count] = give, keys[count++] = key;
  };
  if (!GivesStrongest(k, planner)) add(planner);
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
  const HeldCards held = HeldBy(k);
  CountedErrors ignored;
  const CandidateList legal = LegalPlays(k.hand, k.dealt, k.field, budget.shape, ignored, k.rules);
  const WinceCheck wince(k, held, legal);
  const CandidateList candidates = Candidates(k, legal, wince, planner, budget);
  if (candidates.count <= 1) return planner;
  const DealSampler sampler(k);
  if (!sampler.Valid()) return planner;
  const auto compact = PlayoutSlotsOf(sampler);
  std::array<PlayOrder, MaxCandidates> moves{};
  for (int c = 0; c < candidates.count; ++c) moves[c] = ToPlayoutSlots(candidates.plays[c], compact);
  std::array<int, MaxCandidates> costs{};
  for (int c = 0; c < candidates.count; ++c) costs[c] = PlayCost(k, held, candidates.plays[c]);
  if (wince.Winces(planner)) costs[0] += WinceCost;
  DealCache deals(sampler, k, budget, r.seed);
  PlannerMemo memo(MemoTurns(budget));
  const int best = PickCounted(
      candidates.count, costs, budget,
      [&](int c, int d, bool& ok) {
        PlayoutPosition p = deals.At(d);
        CountedErrors errors;
        if (!ApplyTurn(p, moves[c], errors)) {
          ok = false;  // a candidate the house rules forbid is not counted
          return 0;
        }
        const int points = PlayOutHand(p, k.seat, ok, &memo);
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
  if (count == 0) return planner;
  if (count == 1) return candidates[0];
  // Before the exchange the seat knows its dealt cards and everyone's titles, nothing more.
  SeatKnowledge before;
  before.seat = k.seat;
  before.hand = k.hand;
  before.dealt = k.dealt;
  before.jokerInDeck = k.jokerInDeck;
  before.decayOn = k.decayOn;
  before.seats = k.seats;
  before.titles = k.titles;
  before.rules = k.rules;
  before.cardsLeft = k.cardsLeft;
  before.cardsLeft[k.seat] = k.dealt;
  before.lastPlayedSeat = k.seat;
  const DealSampler sampler(before);
  if (!sampler.Valid()) return candidates[0];
  const auto compact = PlayoutSlotsOf(sampler);
  std::array<SlotList, MaxCandidates> gives{};
  std::array<int, MaxCandidates> costs{};
  for (int c = 0; c < count; ++c) {
    gives[c] = ToPlayoutSlots(candidates[c], compact);
    costs[c] = GiveawayCost(k, candidates[c]);
  }
  DealCache deals(sampler, k, budget, r.seed);
  OthersGivesCache others(deals, k.seat);
  PlannerMemo memo(MemoTurns(budget));
  const int best = PickCounted(
      count, costs, budget,
      [&](int c, int d, bool& ok) {
        return ExchangeAndPlay(deals.At(d), k.seat, gives[c], others.At(d), memo, ok);
      },
      r.stats);
  return candidates[best];
}

}  // namespace ratoba
