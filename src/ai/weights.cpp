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

int RankWeight(int rank, bool revolution) { return PositionWeight(StrengthOf(rank, revolution)); }

int CardWeight(CardCode code, bool revolution) {
  return IsJoker(code) ? JokerWeight : RankWeight(RankOf(code), revolution);
}

}  // namespace ratoba
