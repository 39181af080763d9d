#include <cstdio>

#include "sim/commands.h"

namespace ratoba::sim {

int RunRecord(int argc, char** argv) {
  (void)argc;
  (void)argv;
  std::fputs("record: not available yet\n", stderr);
  return 2;
}

}  // namespace ratoba::sim
