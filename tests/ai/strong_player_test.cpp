#include "ai/strong_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "ai/candidate_plays.h"
#include "ai/deal_sampler.h"
#include "core/rules.h"
#include "fixtures.h"

namespace ratoba {
namespace {

using namespace fixtures;

std::set<std::vector<int>> RankSets(const HandRow& hand, const CandidateList& list) {
  std::set<std::vector<int>> sets;
  for (int i = 0; i < list.count; ++i) sets.insert(RanksOf(hand, list.plays[i]));
  return sets;
}

struct CandidateCase {
  const char* name;
  std::vector<CardCode> hand;
  FieldState field;
  std::set<std::vector<int>> plays;
};

TEST(LegalPlays, EveryDistinctPlayOnceAndNothingElse) {
  const std::vector<CandidateCase> cases = {
      {"lead without the joker", {S(3), H(3), S(4), S(5)}, {}, {{3}, {3, 3}, {4}, {5}, {3, 4, 5}}},
      {"lead with the joker",
       {S(3), H(3), S(4), S(5), Joker},
       {},
       {{3},
        {3, 3},
        {4},
        {5},
        {14},
        {3, 14},
        {3, 3, 14},
        {4, 14},
        {5, 14},
        {3, 4, 14},
        {3, 4, 5},
        {3, 4, 5, 14},
        {3, 5, 14},
        {4, 5, 14}}},
      {"a pair on the table",
       {S(3), H(3), S(9), H(9), D(9), Joker},
       OnTable(PlayGroup, 2, S(5)),
       {{9, 9}, {9, 14}}},
      {"a sequence on the table",
       {S(6), S(7), S(8), S(9), S(3)},
       OnTable(PlaySequence, 3, H(4)),
       {{6, 7, 8}, {7, 8, 9}}},
      {"a single under a revolution", {S(3), S(2), S(13)}, OnTable(PlayGroup, 1, H(12), true), {{3}}},
      {"nothing beats the joker", {S(2), H(2)}, OnTable(PlayGroup, 1, Joker), {}},
  };
  for (const CandidateCase& c : cases) {
    HandRow hand{};
    for (size_t i = 0; i < c.hand.size(); ++i) hand[i + 1] = c.hand[i];
    RecordedErrors errors;
    const CandidateList list = LegalPlays(hand, static_cast<int>(c.hand.size()), c.field, {}, errors);
    EXPECT_EQ(RankSets(hand, list), c.plays) << c.name;
    EXPECT_EQ(list.count, static_cast<int>(c.plays.size())) << c.name << ": a play listed twice";
    EXPECT_TRUE(errors.numbers.empty()) << c.name;
  }
}

// Seat 1 holds a two and a three; every other seat has one card left, the rest is played.
SeatKnowledge LastTwoCards() {
  SeatKnowledge k;
  k.seat = 1;
  k.hand = HandOf({S(3), S(2)});
  k.dealt = 2;
  k.cardsLeft = {1, 2, 1, 1};
  k.titles = {0, 3, 2, 1};
  k.lastPlayedSeat = 1;
  const std::set<CardCode> unseen = {H(4), H(5), H(6), S(3), S(2)};
  for (CardCode c = 1; c <= 52; ++c)
    if (!unseen.count(c)) k.log.played[k.log.playedCount++] = c;
  return k;
}

TEST(StrongPlayer, LeadsTheTopCardFirstWhereThePlannerLeadsTheLow) {
  const SeatKnowledge k = LastTwoCards();
  LevelRequest request;
  EXPECT_EQ(RanksOf(k.hand, ChooseLevelPlay(k, request)), std::vector<int>{3});
  for (int level : {1, 2}) {
    request.level = level;
    request.seed = 7;
    EXPECT_EQ(RanksOf(k.hand, ChooseLevelPlay(k, request)), std::vector<int>{2}) << "level " << level;
  }
}

TEST(StrongPlayer, SameKnowledgeAndSeedSameDecision) {
  const SeatKnowledge k = LastTwoCards();
  StrongStats first, second;
  LevelRequest request{2, 12345, false, nullptr, nullptr, &first};
  const PlayOrder a = ChooseLevelPlay(k, request);
  request.stats = &second;
  const PlayOrder b = ChooseLevelPlay(k, request);
  EXPECT_EQ(SlotMaskOf(a), SlotMaskOf(b));
  EXPECT_EQ(first.playouts, second.playouts);
  EXPECT_GT(first.playouts, 0);
  EXPECT_EQ(first.discardedPlayouts, 0);
}

TEST(DealSampler, KeepsWhatTheExchangeToldTheSeat) {
  // Seat 1 (title 3) gave the three and four of spades to seat 0 and received the king and queen of hearts:
  // seat 0 kept no card above a queen and no joker, and still holds the two cards it was given.
  SeatKnowledge k;
  k.seat = 1;
  k.jokerInDeck = true;
  k.titles = {0, 3, 2, 1};
  k.partner = 0;
  k.given = {S(3), S(4)};
  k.givenCount = 2;
  k.received = {H(13), H(12)};
  k.receivedCount = 2;
  for (int r : {1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13}) k.hand[++k.dealt] = S(r);
  k.hand[++k.dealt] = H(13);
  k.hand[++k.dealt] = H(12);
  k.cardsLeft = {13, k.dealt, 13, 14};
  const DealSampler sampler(k);
  ASSERT_TRUE(sampler.Valid());
  LocalRandom random(99);
  std::set<CardCode> seenAtZero;
  for (int n = 0; n < 200; ++n) {
    PlayoutPosition p;
    sampler.Deal(random, p);
    std::set<CardCode> all;
    for (Seat s = 0; s < DefaultSeats; ++s) {
      ASSERT_EQ(p.cardsLeft[s], k.cardsLeft[s]);
      for (int slot = 1; slot <= p.cardsLeft[s]; ++slot) all.insert(p.hands[s][slot]);
    }
    ASSERT_EQ(all.size(), 53u);
    std::set<CardCode> zero(p.hands[0].begin() + 1, p.hands[0].begin() + 1 + p.cardsLeft[0]);
    EXPECT_TRUE(zero.count(S(3)) && zero.count(S(4)));
    for (CardCode c : zero) {
      EXPECT_FALSE(IsJoker(c));
      EXPECT_LE(StrengthOf(RankOf(c), false), StrengthOf(12, false)) << c;
      seenAtZero.insert(c);
    }
  }
  EXPECT_TRUE(seenAtZero.count(H(12)) == 0 && seenAtZero.count(D(12)) == 1);  // queens may stay
}

TEST(DealSampler, DealsTheUnseenCardsToTheOtherSeatsOfSixWithTheirCounts) {
  // Six seats: seat 2 (the second title) gave the three of spades to seat 5 (the second-lowest) and
  // received the king of hearts, its strongest; seat 1 went out first, on nine diamonds.
  SeatKnowledge k;
  k.seats = 6;
  k.seat = 2;
  k.jokerInDeck = true;
  k.titles = {0, 5, 4, 3, 2, 1};
  k.partner = 5;
  k.given = {S(3)};
  k.givenCount = 1;
  k.received = {H(13)};
  k.receivedCount = 1;
  for (int r = 5; r <= 12; ++r) k.hand[++k.dealt] = S(r);
  k.hand[++k.dealt] = H(13);
  const std::vector<CardCode> played = {D(3), D(4), D(5), D(6), D(7), D(8), D(9), D(10), D(11)};
  k.log.Add(played.data(), static_cast<int>(played.size()));
  k.places[1] = 1;
  k.outTitles[1] = 5;
  k.cardsLeft = {9, 0, 9, 9, 9, 8};
  std::set<CardCode> unseen;
  for (CardCode c = 1; c <= JokerCode; ++c) unseen.insert(c);
  for (int slot = 1; slot <= k.dealt; ++slot) unseen.erase(k.hand[slot]);
  for (CardCode c : played) unseen.erase(c);
  const DealSampler sampler(k);
  ASSERT_TRUE(sampler.Valid());
  LocalRandom random(7);
  for (int n = 0; n < 200; ++n) {
    PlayoutPosition p;
    sampler.Deal(random, p);
    ASSERT_EQ(p.seats, 6);
    std::set<CardCode> others;
    for (Seat s = 0; s < MaxSeats; ++s) {
      ASSERT_EQ(p.cardsLeft[s], k.cardsLeft[s]) << "seat " << s;
      if (s == k.seat) continue;
      for (int slot = 1; slot <= p.cardsLeft[s]; ++slot) others.insert(p.hands[s][slot]);
    }
    ASSERT_EQ(others, unseen);
    EXPECT_EQ(p.nextTitles[1], 5);
    const std::set<CardCode> partner(p.hands[5].begin() + 1, p.hands[5].begin() + 1 + p.cardsLeft[5]);
    EXPECT_TRUE(partner.count(S(3)));
    for (CardCode c : partner) EXPECT_TRUE(!IsJoker(c) && RankOf(c) > 2) << "seat 5 gave its strongest: " << c;
  }
}

}  // namespace
}  // namespace ratoba

namespace ratoba {
namespace {

// Seat 2 passed on a king: a deal that gives it an ace contradicts the planner, one without does not.
TEST(DealSampler, CountsTheTurnsTheDealCannotExplain) {
  HandLog turns;
  turns.Record(2, fixtures::OnTable(PlayGroup, 1, fixtures::S(13)), nullptr, 0);
  SeatKnowledge k;
  k.seat = 1;
  k.turns = &turns;
  PlayoutPosition deal;
  deal.cardsLeft = {1, 1, 2, 1};
  deal.hands[2][1] = fixtures::H(3);
  deal.hands[2][2] = fixtures::H(4);
  EXPECT_EQ(PlannerMismatches(deal, k, 6), 0);
  deal.hands[2][2] = fixtures::H(1);
  EXPECT_EQ(PlannerMismatches(deal, k, 6), 1);
  EXPECT_EQ(PlannerMismatches(deal, k, 0), 0);  // no turn looked at
}

}  // namespace
}  // namespace ratoba

namespace ratoba {
namespace {

class CountingHook final : public ProofHook {
 public:
  bool ShowPlan(int, int, const Plan&, const HandRow&) override {
    ++shown;
    return true;
  }
  int shown = 0;
};

// With the analysis on, a strong seat shows the planner's plans of its own position, and none of
// the thousands of positions its playouts pass through.
TEST(StrongPlayer, ShowsOnlyTheRootSearchInTheAnalysisWindow) {
  SeatKnowledge k;
  k.seat = 2;
  k.titles = {0, 3, 2, 1};
  k.lastPlayedSeat = 2;
  for (int r : {3, 4, 5, 7, 9, 10, 11, 12, 1, 2}) k.hand[++k.dealt] = fixtures::H(r);
  k.cardsLeft = {10, 10, 10, 10};
  for (CardCode c = 1; c <= 12; ++c) k.log.played[k.log.playedCount++] = c;  // spades ace to queen
  SearchRequest root;
  root.seat = 2;
  root.hand = &k.hand;
  root.dealt = k.dealt;
  SearchStats plans;
  ChoosePlay(root, &plans);
  for (int level : {0, 1, 2}) {
    CountingHook hook;
    StrongStats stats;
    ChooseLevelPlay(k, {level, 3, true, nullptr, &hook, &stats});
    EXPECT_EQ(hook.shown, plans.CompletePlans) << "level " << level;
    EXPECT_EQ(stats.playouts > 0, level > 0) << "level " << level;
  }
}

}  // namespace
}  // namespace ratoba

namespace ratoba {
namespace {

using namespace fixtures;

// A hand's first decisions: nothing played yet, every other seat holding its whole deal.
SeatKnowledge FirstTurn(Seat seat, std::vector<CardCode> cards, std::array<int, MaxSeats> dealt) {
  SeatKnowledge k;
  k.seat = seat;
  k.jokerInDeck = dealt[0] + dealt[1] + dealt[2] + dealt[3] > 52;
  k.titles = {0, 3, 2, 1};
  k.lastPlayedSeat = seat;
  for (CardCode c : cards) k.hand[++k.dealt] = c;
  k.cardsLeft = dealt;
  return k;
}

struct FixedDecision {
  const char* name;
  SeatKnowledge knowledge;
  int want;                            // 0: a play; else the cards to give
  long long playoutsOne, playoutsTwo;  // at levels 1 and 2
  std::vector<int> ranksOne, ranksTwo;
};

std::vector<int> GiveawayRanks(const SeatKnowledge& k, const SlotList& give) {
  std::vector<int> ranks;
  for (int e = 1; e <= give.Count; ++e)
    ranks.push_back(IsJoker(k.hand[give.Slots[e]]) ? 14 : RankOf(k.hand[give.Slots[e]]));
  std::sort(ranks.begin(), ranks.end());
  return ranks;
}

// The playouts and the choice of fixed decisions at levels 1 and 2, pinned: a change of either is
// a change of the strong levels' play, to be re-pinned in a commit that says why.
TEST(StrongPlayer, FixedDecisionsSpendTheirPinnedPlayouts) {
  SeatKnowledge answer = FirstTurn(
      2, {S(3), H(3), S(6), S(8), S(10), S(13), H(13), D(13), C(13), H(1), S(2), Joker}, {13, 12, 12, 13});
  answer.field = OnTable(PlayGroup, 1, H(9));
  answer.lastPlayedSeat = 1;
  answer.log.played[answer.log.playedCount++] = H(9);
  answer.log.played[answer.log.playedCount++] = S(4);
  answer.log.played[answer.log.playedCount++] = H(5);
  const std::vector<FixedDecision> cases = {
      {"the last two cards", LastTwoCards(), 0, 16, 128, {2}, {2}},
      {"a first lead with the joker",
       FirstTurn(0, {S(3), H(3), S(4), S(5), H(6), S(7), D(8), S(9), S(11), H(11), S(12), S(1), H(2), Joker},
                 {14, 13, 13, 13}),
       0,
       32,
       585,
       {4, 5, 6, 7, 8, 9},
       {4, 5, 6}},
      {"a single to answer, four kings held", answer, 0, 24, 144, {10}, {1}},
      {"the top title gives two",
       FirstTurn(1, {S(3), S(4), H(4), S(6), D(7), S(9), S(10), S(11), H(12), S(1), H(1), S(2), Joker},
                 {13, 13, 14, 13}),
       2,
       32,
       608,
       {3, 4},
       {3, 4}},
      // The planner would give an eight and an ace.
      {"the top title gives two, the planner an ace",
       FirstTurn(1, {D(6), C(2), S(4), S(5), C(10), H(1), S(8), C(3), S(1), S(12), C(9), H(8), D(1)},
                 {14, 13, 13, 13}),
       2,
       36,
       608,
       {3, 6},
       {3, 8}},
  };
  for (const FixedDecision& c : cases) {
    for (int level : {1, 2}) {
      StrongStats stats;
      const LevelRequest request{level, 2024, false, nullptr, nullptr, &stats};
      const std::vector<int> ranks =
          c.want > 0 ? GiveawayRanks(c.knowledge, ChooseLevelGiveaway(c.knowledge, c.want, request))
                     : RanksOf(c.knowledge.hand, ChooseLevelPlay(c.knowledge, request));
      EXPECT_EQ(stats.playouts, level == 1 ? c.playoutsOne : c.playoutsTwo) << c.name << ", level " << level;
      EXPECT_EQ(ranks, level == 1 ? c.ranksOne : c.ranksTwo) << c.name << ", level " << level;
      EXPECT_LE(stats.playouts, PlayoutBudgets[level]) << c.name << ", level " << level;
      EXPECT_EQ(stats.discardedPlayouts, 0) << c.name;
    }
  }
}

}  // namespace
}  // namespace ratoba
