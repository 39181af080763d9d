// The sub-commands of ratoba-sim; each lives in a file of its own in this folder.
#pragma once

#include <vector>

namespace ratoba::sim {

struct Command {
  const char* name;
  int (*run)(int argc, char** argv);  // arguments after the command's name
};

int RunSettings(int argc, char** argv);
int RunScores(int argc, char** argv);
int RunRecord(int argc, char** argv);
int RunQuery(int argc, char** argv);
int RunSimulate(int argc, char** argv);
int RunMatch(int argc, char** argv);

inline std::vector<Command> Commands() {
  return {
      {"settings", RunSettings}, {"scores", RunScores},     {"record", RunRecord},
      {"query", RunQuery},       {"simulate", RunSimulate}, {"match", RunMatch},
  };
}

}  // namespace ratoba::sim
