#include "ai/weights.h"

namespace ratoba {

int RankWeight(int rank, bool revolution) { return PositionWeight(StrengthOf(rank, revolution)); }

int CardWeight(CardCode code, bool revolution) {
  return IsJoker(code) ? JokerWeight : RankWeight(RankOf(code), revolution);
}

}  // namespace ratoba
