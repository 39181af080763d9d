/*
 * Gives a joker one fixed weight, whatever order is in force.
 */
#include "ai/weights.h"

namespace ratoba {

int CardWeight(CardCode code, bool revolution) {
  return IsJoker(code) ? JokerWeight : RankWeight(RankOf(code), revolution);
}

}  // namespace ratoba
