// The rules for three to six seats: the titles and what each brings, the decay, the end of a hand
// and the walk of the fives' skips.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "core/hand_result.h"
#include "core/texts.h"
#include "hand_fixture.h"

namespace ratoba {
namespace {

using namespace fixtures;

// The three lists are indexed by title without a bounds check, so each needs exactly as many
// entries as there are seats.
struct TitleRow {
  int seats;
  std::vector<std::string> texts;  // title 0 (the lowest) up
  std::vector<int> points, exchange;
};

// Points and exchange amounts mirror around the middle: title t and title n - 1 - t cancel out.
// Six seats have two middle titles with the same text, both worth 0.
const std::vector<TitleRow> TitleRows = {
    {3, {"ラトバ", "平　民", "大富豪"}, {-20, 0, 20}, {-2, 0, 2}},
    {4, {"ラトバ", "貧　民", "富　豪", "大富豪"}, {-20, -10, 10, 20}, {-2, -1, 1, 2}},
    {5, {"ラトバ", "貧　民", "平　民", "富　豪", "大富豪"}, {-20, -10, 0, 10, 20}, {-2, -1, 0, 1, 2}},
    {6,
     {"ラトバ", "貧　民", "平　民", "平　民", "富　豪", "大富豪"},
     {-20, -10, 0, 0, 10, 20},
     {-2, -1, 0, 0, 1, 2}},
};

TEST(SeatCount, EachTitleHasItsTextPointsAndExchangeAndTheySumToZero) {
  for (const TitleRow& row : TitleRows) {
    const int n = row.seats;
    for (int title = 0; title < n; ++title) {
      EXPECT_EQ(texts::TitleText(title, n), row.texts[title]) << n << " seats, title " << title;
      EXPECT_EQ(PointsForTitle(title, n), row.points[title]) << n << " seats, title " << title;
      EXPECT_EQ(ExchangeAmountOf(title, n), row.exchange[title]) << n << " seats, title " << title;
    }
    // Sums the expected row, which the loop above has just matched against PointsForTitle.
    EXPECT_EQ(std::accumulate(row.points.begin(), row.points.end(), 0), 0);
    // The nearest titles outside 0 to n - 1 must give the unknown text and zeros, not a
    // neighbour's values.
    for (int outside : {-1, n}) {
      EXPECT_EQ(texts::TitleText(outside, n), texts::UnknownTitle) << n;
      EXPECT_EQ(PointsForTitle(outside, n), 0) << n;
      EXPECT_EQ(ExchangeAmountOf(outside, n), 0) << n;
    }
  }
}

TEST(SeatCount, RowsHoldTheLargestDealAndTheTwoCardsOfTheExchange) {
  // Starts at three seats, hence the index n - MinSeats. The largest deal is 53 cards shared out
  // and rounded up: 53 / 4 is 13.25, so 14, and two more slots make 16.
  const std::vector<std::pair<int, int>> dealtAndSlots = {{18, 20}, {14, 16}, {11, 13}, {9, 11}};
  for (int n = MinSeats; n <= MaxSeats; ++n) {
    EXPECT_EQ(MostDealtOf(n), dealtAndSlots[n - MinSeats].first) << n;
    EXPECT_EQ(RowSlotsOf(n), dealtAndSlots[n - MinSeats].second) << n;
  }
  EXPECT_EQ(MaxHandSlots, 20);
  // 2 and 7 lie just outside the range; a bad count becomes the default, not the nearest limit.
  for (int bad : {0, 2, 7, -4}) EXPECT_EQ(SeatsInRange(bad), DefaultSeats) << bad;
}

struct DecayRow {
  int seats;
  std::vector<int> titles, earned, expected;  // by seat
};

// Five seats traced: seat 0 held title 4 but earned 3, so he falls to 0. Those who earned less
// than 3 rise by one, 2 to 3, 1 to 2 and 0 to 1, while seat 1 keeps the 4 he earned. The titles
// therefore stay a permutation with no gap or duplicate.
TEST(SeatCount, TheDecayDropsTheTopTitleThatWasNotEarnedAgainAndLiftsThoseBelow) {
  const std::vector<DecayRow> rows = {
      // The top title came second of three: the last moves up to the middle.
      {3, {2, 1, 0}, {1, 0, 2}, {0, 1, 2}},
      // The top title came first: nothing changes.
      {4, {3, 2, 1, 0}, {3, 1, 2, 0}, {3, 1, 2, 0}},
      {5, {4, 3, 2, 1, 0}, {3, 4, 2, 0, 1}, {0, 4, 3, 1, 2}},
      // The top title came fourth of six: only the two below him move up.
      {6, {5, 4, 3, 2, 1, 0}, {2, 5, 4, 3, 1, 0}, {0, 5, 4, 3, 2, 1}},
  };
  for (const DecayRow& row : rows) {
    Players players{};
    // NextTitle goes in as the earned title and is rewritten in place by ApplyDecay, which needs
    // Title to tell who held the top.
    for (Seat s = 0; s < row.seats; ++s) players[s].Title = row.titles[s], players[s].NextTitle = row.earned[s];
    RecordedErrors errors;
    ApplyDecay(players, row.seats, errors);
    for (Seat s = 0; s < row.seats; ++s) EXPECT_EQ(players[s].NextTitle, row.expected[s]) << row.seats << " seats, seat " << s;
    EXPECT_TRUE(errors.numbers.empty()) << row.seats;
  }
}

// Every seat holds a single spade, one rank above the seat before, so each play is legal and
// empties a hand. With four seats, three plays end it: seats 0, 1 and 2 take titles 3, 2 and 1,
// and seat 3 gets the lowest without playing.
TEST(SeatCount, AHandEndsWhenAllButOneSeatAreOut) {
  for (int n = MinSeats; n <= MaxSeats; ++n) {
    std::vector<std::vector<CardCode>> rows;
    for (Seat s = 0; s < n; ++s) rows.push_back({S(3 + s)});  // each beats the one before and goes out
    Hand h({}, rows);
    for (Seat s = 0; s < n - 1; ++s) {
      // Checked before each play, so a hand that ends one seat too early fails here.
      ASSERT_FALSE(h.state.ended) << n << " seats, before seat " << s;
      h.Play({S(3 + s)});
      ASSERT_TRUE(h.applied) << n;
    }
    EXPECT_TRUE(h.state.ended) << n;
    EXPECT_EQ(h.state.finished, n - 1);
    for (Seat s = 0; s < n - 1; ++s) EXPECT_EQ(h.state.nextTitles[s], TopTitle(n) - s) << n << " seats, seat " << s;
    EXPECT_EQ(h.state.nextTitles[n - 1], TitleRatoba) << n;
    const auto points = HandPoints(h.state);
    EXPECT_EQ(std::accumulate(points.begin(), points.end(), 0), 0) << n;
    EXPECT_EQ(points[0], 20) << n;
    EXPECT_EQ(points[n - 1], -20) << n;
    EXPECT_TRUE(h.errors.numbers.empty()) << n;
  }
}

struct SkipRow {
  std::string what;
  int seats;
  std::vector<CardCode> fives;  // seat 0 lays these
  std::vector<Seat> out;        // seats that hold no cards
  std::vector<Seat> skipped;
  Seat next;
  bool cleared;
};

// Each five skips one seat that still holds cards; a seat that is out is passed over without using
// up a skip. With seat 2 out, a pair skips 1 and 3 and the turn goes to 4. The walk stops at the
// player, so four fives at three seats skip just 1 and 2.
TEST(SeatCount, FivesSkipTheSeatsHoldingCardsInTurnOrder) {
  const std::vector<SkipRow> rows = {
      {"a pair over six seats", 6, {S(5), H(5)}, {}, {1, 2}, 3, false},
      {"four over six seats", 6, {S(5), H(5), D(5), C(5)}, {}, {1, 2, 3, 4}, 5, false},
      {"a pair past a seat that is out", 6, {S(5), H(5)}, {2}, {1, 3}, 4, false},
      {"three over five seats", 5, {S(5), H(5), D(5)}, {}, {1, 2, 3}, 4, false},
      // The walk comes back to the player: the table clears and he leads again.
      {"a pair at three seats", 3, {S(5), H(5)}, {}, {1, 2}, 0, true},
      {"four at three seats", 3, {S(5), H(5), D(5), C(5)}, {}, {1, 2}, 0, true},
  };
  for (const SkipRow& row : rows) {
    std::vector<std::vector<CardCode>> hands(row.seats);
    hands[0] = row.fives;
    // The king keeps seat 0 in the hand after the fives, so the turn can come back to him.
    hands[0].push_back(S(13));
    // Seats listed as out keep an empty row; the others get two cards and so count for the skips.
    for (Seat s = 1; s < row.seats; ++s)
      if (std::find(row.out.begin(), row.out.end(), s) == row.out.end()) hands[s] = {CardOf(s % 4, 6 + s), C(12)};
    Hand h(RulesOf({LocalRule::FiveSkip}), hands);
    const TurnEffects fx = h.Play(row.fives);
    ASSERT_TRUE(h.applied) << row.what;
    std::vector<Seat> skipped;
    // Other kinds of event may stand in the list, so the skips are picked out, keeping their order
    // for the comparison.
    for (int i = 0; i < fx.count; ++i)
      if (fx.events[i].kind == HandEventKind::Skip) skipped.push_back(fx.events[i].seat);
    EXPECT_EQ(skipped, row.skipped) << row.what;
    EXPECT_EQ(h.state.current, row.next) << row.what;
    EXPECT_EQ(h.state.field.FieldKind == PlayNone, row.cleared) << row.what;
  }
}

}  // namespace
}  // namespace ratoba
