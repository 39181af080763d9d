// ratoba-sim: the engine without a window.
#include <cstdio>
#include <cstring>
#include <string>

#include "sim/commands.h"

namespace {

int Usage() {
  std::fputs(
      "usage: ratoba-sim settings FILE\n"
      "       ratoba-sim scores FILE\n"
      "       ratoba-sim record FILE\n"
      "       ratoba-sim query < LINES\n"
      "       ratoba-sim simulate --hands N [--seed S] [--joker] [--decay] [--trace FILE] [--data-dir DIR]\n"
      "                           [--strength A,B,C,D]\n"
      "       ratoba-sim match --strength A,B,C,D --games G --hands H [--seed S] [--joker] [--decay] [--jobs J]\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  for (const auto& entry : ratoba::sim::Commands()) {
    if (command == entry.name) return entry.run(argc - 2, argv + 2);
  }
  return Usage();
}
