#include <cstdio>

#include "sim/commands.h"

namespace ratoba::sim {

int RunSettings(int argc, char** argv) {
  (void)argc;
  (void)argv;
  std::fputs("settings: not available yet\n", stderr);
  return 2;
}

}  // namespace ratoba::sim
