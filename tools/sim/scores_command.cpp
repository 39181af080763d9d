// ratoba-sim scores FILE: the ten entries of the score table as the game loads them from FILE.
#include <cstdio>

#include "sim/commands.h"
#include "store/score_table.h"

namespace ratoba::sim {

int RunScores(int argc, char** argv) {
  if (argc != 1) {
    std::fputs("usage: ratoba-sim scores FILE\n", stderr);
    return 2;
  }
  const ScoreTable table = LoadScores(argv[0]);
  for (int i = 0; i < ScoreEntryCount; ++i) {
    const ScoreEntry& e = table[static_cast<std::size_t>(i)];
    std::printf("%d\t%d\t%d\t%s\n", i + 1, e.FinalPoints, e.HandsPlayed, e.PlayerName.c_str());
  }
  return 0;
}

}  // namespace ratoba::sim
