// The sub-commands of ratoba-sim; each lives in a file of its own in this folder. A command is one entry
// of Commands(): its name, its usage (the first line is its synopsis, one line per option follows) and
// the function that runs it.
#pragma once

#include <vector>

namespace ratoba::sim {

// Ties each sub-command's name to its help text and its entry point, so that a caller can look one
// up, print its usage or run it through a single signature. The entry points are declared ahead of
// Commands() because the table takes their addresses. Commands() builds a new vector on every
// call, yet the strings are literals and the functions are fixed, so an entry copied out stays
// valid after the vector is gone. A new command needs a declaration, a definition and an entry in
// the table.
struct Command {
  const char* name;
  // The first newline is all that divides the synopsis from the details, so a long synopsis must
  // not contain one.
  const char* usage;
  // argv[0] is already the first argument: RunRecord takes its file from argv[0] when argc is 1.
  // The result is an exit status; RunMatch, RunQuery and RunRecord return 2 for bad arguments.
  int (*run)(int argc, char** argv);  // arguments after the command's name
};

// Each function keeps the exact signature of Command::run, or its entry below would not compile.
// Checking the arguments is left to the command itself.
int RunSettings(int argc, char** argv);
int RunScores(int argc, char** argv);
int RunRecord(int argc, char** argv);
int RunQuery(int argc, char** argv);
int RunSimulate(int argc, char** argv);
int RunMatch(int argc, char** argv);
int RunCheck(int argc, char** argv);

// Inline because several source files include this header. The longer usage texts are made of
// adjacent literals, which join with nothing between them, so each piece brings its own space or
// newline: the synopsis of match goes on with " [--jobs J] [--players N]\n". The ranges are typed
// by hand and not taken from the parsers. The "1 to 256" of --jobs repeats the limits that
// RunMatch's option parser passes to ParseNumber, so both places must change together.
inline std::vector<Command> Commands() {
  return {
      {"settings", "settings FILE\n  prints the six settings as the game reads them from settings FILE\n",
       RunSettings},
      {"scores", "scores FILE\n  prints the ten high-score entries of settings FILE\n", RunScores},
      {"record", "record FILE\n  prints the four seats of deal record FILE and whether the game would replay it\n",
       RunRecord},
      {"query", "query [--rules LIST] [--players N] < LINES\n"
                "  answers one question a line from standard input, one answer a line:\n"
                "  choose HAND FK FC FR REV    the computer's play: pass | KIND COUNT SLOTS\n"
                "  giveaway HAND WANT          the computer's exchange choice: SLOTS\n"
                "  check HAND RAISED FK FC FR REV [JB LOCK]   the human's selection: illegal [lock|jackback]"
                " | KIND SLOTS\n"
                "                              (JB 1: a jack back in force; LOCK: the locked suits, bit s)\n"
                "  pick HAND AMOUNT            the forced or proposed exchange cards: SLOTS\n"
                "  --rules LIST    answer under these house rules (keys separated by commas, or all)\n"
                "  --players N     hands as large as at a table of N seats (3 to 6; otherwise 4)\n",
       RunQuery},
      {"simulate", "simulate --hands N [--seed S] [--joker] [--decay] [--trace FILE] [--data-dir DIR]"
                   " [--strength A,B,C,D] [--rules LIST] [--players N]\n"
                   "  plays a game of N hands, every seat played by the search, and prints a summary\n"
                   "  --hands N       the number of hands (1 or more)\n"
                   "  --seed S        seed the random source (0 to 4294967295; otherwise the clock)\n"
                   "  --joker         play with the joker\n"
                   "  --decay         play with the decay rule\n"
                   "  --trace FILE    write every event to FILE, one JSON object a line\n"
                   "  --data-dir DIR  keep the deal record and its numbered copies in DIR\n"
                   "  --strength A,B,C,D  the levels (0 to 2) of the seats, one each; otherwise all 0\n"
                   "  --rules LIST    play with these house rules: keys separated by commas, or all\n"
                   "  --players N     play at a table of N seats (3 to 6; otherwise 4)\n",
       RunSimulate},
      {"match", "match --strength A,B,C,D --games G --hands H [--seed S] [--joker] [--decay] [--rules LIST]"
                " [--jobs J] [--players N]\n"
                "  plays G games of H hands between players of levels A, B, ... (0 to 2), one a seat, rotated\n"
                "  so that each sits in every seat equally often, and prints their points and places\n"
                "  --strength A,B,C,D  the players' levels, one a seat; 0b the planner that only obeys the house rules\n"
                "  --games G       the number of games (1 or more)\n"
                "  --hands H       the hands of each game (1 or more)\n"
                "  --seed S        the match's seed, from which each game's comes (otherwise 1)\n"
                "  --joker         play with the joker\n"
                "  --decay         play with the decay rule\n"
                "  --rules LIST    play under the house rules: their keys separated by commas, or all\n"
                "  --jobs J        play on J threads (1 to 256; otherwise 1); the figures stay the same\n"
                "  --players N     play at a table of N seats (3 to 6; otherwise 4)\n",
       RunMatch},
      {"check", "check --hands N [--level L] [--seed S] [--players N]\n"
                "  plays N hands in games of 50 under random house rules (the joker and the decay rule\n"
                "  drawn too), all seats of one level, and checks every hand; exit status 1 on a fault\n"
                "  --hands N       the number of hands (1 or more)\n"
                "  --level L       the level of all seats (0 to 2; otherwise 0)\n"
                "  --seed S        the seed of the rule sets and the games (otherwise 1)\n"
                "  --players N     play at a table of N seats (3 to 6; otherwise 4)\n",
       RunCheck},
  };
}

}  // namespace ratoba::sim
