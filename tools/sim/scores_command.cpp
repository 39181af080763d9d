#include <cstdio>

#include "sim/commands.h"

namespace ratoba::sim {

int RunScores(int argc, char** argv) {
  (void)argc;
  (void)argv;
  std::fputs("scores: not available yet\n", stderr);
  return 2;
}

}  // namespace ratoba::sim
