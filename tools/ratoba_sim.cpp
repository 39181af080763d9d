// ratoba-sim: the engine without a window.
#include <cstdio>
#include <cstring>
#include <string>

#include "sim/commands.h"

namespace {

const ratoba::sim::Command* FindCommand(const std::string& name) {
  // Static, so the pointers returned into it stay valid after the call; a local vector would leave
  // them dangling. The name must match in full, and nullptr means that no command has it.
  static const std::vector<ratoba::sim::Command> commands = ratoba::sim::Commands();
  for (const auto& entry : commands)
    if (name == entry.name) return &entry;
  return nullptr;
}

// The usage of help itself, in the layout of the commands' usages.
constexpr const char* HelpUsage =
    "help COMMAND\n"
    "  COMMAND  the command whose usage to print with all its options; without one, every synopsis\n";

// The synopsis lines of every command, then how to learn more.
void PrintUsage(std::FILE* out) {
  // Only the first line carries the word; the later ones get seven spaces, which keeps the
  // synopses in one column.
  const char* lead = "usage: ";
  for (const auto& entry : ratoba::sim::Commands()) {
    // Cuts each usage at its first newline, so every usage in Commands() must contain one.
    const char* end = std::strchr(entry.usage, '\n');
    std::fprintf(out, "%sratoba-sim %.*s\n", lead, static_cast<int>(end - entry.usage), entry.usage);
    lead = "       ";
  }
  std::fputs("       ratoba-sim help COMMAND\n       ratoba-sim --help | --version\n", out);
}

int Help(int argc, char** argv) {
  if (argc == 0) {
    PrintUsage(stdout);
    return 0;
  }
  const ratoba::sim::Command* command = FindCommand(argv[0]);
  // help is not an entry of Commands(), so FindCommand does not find it and its name is tested
  // apart.
  const bool aboutHelp = std::strcmp(argv[0], "help") == 0;
  if (argc > 1 || (command == nullptr && !aboutHelp)) {
    if (argc > 1)
      std::fputs("ratoba-sim: help takes one command name\n", stderr);
    else
      std::fprintf(stderr, "ratoba-sim: no command named '%s'\n", argv[0]);
    PrintUsage(stderr);
    return 2;
  }
  // Each usage ends with its own newline, so none is added here.
  std::printf("usage: ratoba-sim %s", aboutHelp ? HelpUsage : command->usage);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc < 2 ? "" : argv[1];
  if (command == "--help" || command == "-h") return Help(0, nullptr);
  if (command == "help") return Help(argc - 2, argv + 2);
  if (command == "--version") {
    std::printf("ratoba-sim %s\n", RATOBA_VERSION);
    return 0;
  }
  // Drops the program's and the command's names: "ratoba-sim check --hands 5" has argc 4, and
  // RunCheck gets 2 arguments.
  if (const ratoba::sim::Command* entry = FindCommand(command)) return entry->run(argc - 2, argv + 2);
  if (!command.empty()) std::fprintf(stderr, "ratoba-sim: unknown command '%s'\n", command.c_str());
  PrintUsage(stderr);
  return 2;
}
