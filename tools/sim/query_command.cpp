#include <cstdio>

#include "sim/commands.h"

namespace ratoba::sim {

int RunQuery(int argc, char** argv) {
  (void)argc;
  (void)argv;
  std::fputs("query: not available yet\n", stderr);
  return 2;
}

}  // namespace ratoba::sim
