#include <cstdio>

#include "sim/commands.h"

namespace ratoba::sim {

int RunSimulate(int argc, char** argv) {
  (void)argc;
  (void)argv;
  std::fputs("simulate: not available yet\n", stderr);
  return 2;
}

}  // namespace ratoba::sim
