// The sub-commands of ratoba-sim; each lives in a file of its own in this folder.
#pragma once

#include <vector>

namespace ratoba::sim {

struct Command {
  const char* name;
  int (*run)(int argc, char** argv);  // arguments after the command's name
};

int RunSettings(int argc, char** argv);

inline std::vector<Command> Commands() {
  return {
      {"settings", RunSettings},
  };
}

}  // namespace ratoba::sim
