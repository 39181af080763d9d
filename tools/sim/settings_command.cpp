// ratoba-sim settings FILE: the six settings as the game reads them from FILE.
#include <cstdio>

#include "sim/commands.h"
#include "store/settings.h"

namespace ratoba::sim {

int RunSettings(int argc, char** argv) {
  if (argc != 1) {
    std::fputs("usage: ratoba-sim settings FILE\n", stderr);
    return 2;
  }
  const Settings s = ReadSettings(argv[0]);
  std::printf("Skill=%d\nUseJoker=%d\nDecayOn=%d\nDebugOn=%d\nSortOn=%d\nProofOn=%d\n", s.Skill, s.UseJoker,
              s.DecayOn, s.DebugOn, s.SortOn, s.ProofOn);
  return 0;
}

}  // namespace ratoba::sim
