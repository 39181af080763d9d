#pragma once
#include <string>
namespace ratoba {
struct Settings {
  int Skill = 0;
  int UseJoker = 0;
  int DecayOn = 0;
  int DebugOn = 0;
  int SortOn = 0;
  int ProofOn = 0;
};
}  // namespace ratoba
