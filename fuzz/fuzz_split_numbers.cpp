// SplitNumbers over arbitrary text: never reads past its list, and JoinNumbers and SplitNumbers invert
// each other.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_common.h"
#include "store/numbers.h"

using namespace ratoba;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks a list of 0 to 31 elements and the rest is the text, which is why empty
  // input returns early.
  const std::size_t count = data[0] % 32;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<int> list(count, 99);
  SplitNumbers(text, list);
  const std::string joined = JoinNumbers(list, static_cast<int>(count));
  std::vector<int> back(count, 99);
  SplitNumbers(joined, back);
  fuzz::Check(back == list, "join then split gives the list back");
  // An empty list is set apart because count - 1 would wrap around; three elements need two
  // commas.
  fuzz::Check(std::count(joined.begin(), joined.end(), ',') == static_cast<long>(count > 0 ? count - 1 : 0),
              "one comma between elements");
  return 0;
}
