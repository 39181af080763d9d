/*
 * Pins down how number lists are read from text and written back. ReadRoundedNumber handles one
 * field, SplitNumbers fills a fixed array from comma-separated fields, and JoinNumbers is its
 * inverse for a full array.
 */
#include "store/numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace ratoba {
namespace {

TEST(ReadRoundedNumber, RoundsHalfToEvenAndStopsAtTheFirstOtherCharacter) {
  struct Case {
    const char* text;
    int expected;
  };
  // Beyond the halves, the table covers two traps. 2.500000000000000000001 must give 3, although a
  // double would hold it as exactly 2.5 and round to 2. 2147483647.5 would round up past the
  // largest int, so it stops at INT_MAX.
  const Case cases[] = {
      {"2.5", 2},
      {"3.5", 4},
      {"-3.5", -4},
      {"-2.5", -2},
      {"2.51", 3},
      {"2.49", 2},
      {"0.5", 0},
      {"1.5", 2},
      {".5", 0},
      {"-.6", -1},
      {"  17", 17},
      {"\t-4", -4},
      {"+8", 8},
      {"12abc", 12},
      {"1.5.5", 2},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {".", 0},
      {"- 3", 0},
      {"7 8", 7},
      {"2.500000000000000000001", 3},
      {"123456789012345678901234567890", INT_MAX},
      {"-123456789012345678901234567890", INT_MIN},
      {"2147483647.5", INT_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadRoundedNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(SplitNumbers, FillsInOrderAndZeroesTheRest) {
  // Starts with nines so that an element left untouched would show.
  std::array<int, 4> list{9, 9, 9, 9};
  SplitNumbers("1,-2, 3", list);
  EXPECT_EQ(list, (std::array<int, 4>{1, -2, 3, 0}));

  SplitNumbers("1,2,3,4,5,6", list);  // beyond the last element: ignored
  EXPECT_EQ(list, (std::array<int, 4>{1, 2, 3, 4}));

  SplitNumbers("", list);
  EXPECT_EQ(list, (std::array<int, 4>{0, 0, 0, 0}));

  SplitNumbers(",x,2.5,", list);  // empty and digitless fields read 0
  EXPECT_EQ(list, (std::array<int, 4>{0, 0, 2, 0}));

  SplitNumbers("5,", list);  // a trailing comma leaves an empty rest: the split stops
  EXPECT_EQ(list, (std::array<int, 4>{5, 0, 0, 0}));
}

TEST(JoinNumbers, JoinsTheFirstCountElements) {
  const std::array<int, 4> list{1, -2, 0, 2147483647};
  EXPECT_EQ(JoinNumbers(list, 4), "1,-2,0,2147483647");
  EXPECT_EQ(JoinNumbers(list, 2), "1,-2");
  EXPECT_EQ(JoinNumbers(list, 0), "");
  // A count beyond the array stops at its end, and a negative count behaves like 0.
  EXPECT_EQ(JoinNumbers(list, 9), "1,-2,0,2147483647");
  EXPECT_EQ(JoinNumbers(list, -1), "");

  std::array<int, 4> back{};
  SplitNumbers(JoinNumbers(list, 4), back);
  EXPECT_EQ(back, list);
}

}  // namespace
}  // namespace ratoba
