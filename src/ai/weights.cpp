#include "ai/weights.h"

namespace ratoba {
namespace {

constexpr std::array<int, RankCount + 1> kCardWeights{0, -5, -3, -2, -1, 0, 0, 0, 0, 0, 1, 2, 3, 5};
constexpr int kJokerWeight = 7;

}  // namespace

std::array<int, RankCount + 1> CardWeights = kCardWeights;
int JokerWeight = kJokerWeight;

void InitWeights() {
  CardWeights = kCardWeights;
  JokerWeight = kJokerWeight;
}

int CardWeight(CardCode code, bool revolution) {
  if (IsJoker(code)) return JokerWeight;
  const int position = StrengthOf(RankOf(code), revolution);
  return position >= 1 && position <= RankCount ? CardWeights[position] : 0;
}

}  // namespace ratoba
