// The game program: command line, paths, settings and the table window.
#include <QApplication>
#include <QCoreApplication>
#include <cstdio>

#include "app/command_line.h"
#include "core/random.h"
#include "store/paths.h"
#include "store/settings.h"
#include "ui/table_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const ratoba::CommandLine line = ratoba::ParseCommandLine(args);
  if (!line.error.empty()) {
    std::fprintf(stderr, "ratoba: %s\nusage: ratoba [--seed N] [--data-dir DIR]\n", line.error.c_str());
    return 2;
  }
  const std::string executable = ratoba::CurrentExecutablePath(argv[0]);
  const ratoba::ProgramPaths paths = ratoba::BuildProgramPaths(
      executable, line.dataDir, RATOBA_INSTALLED_DATA, ratoba::SystemPathEnvironment());
  ratoba::EnsureFolder(paths.Folder);
  const ratoba::Settings settings = ratoba::ReadSettings(paths.IniPath);
  (void)settings;
  ratoba::MersenneSource random(line.seed ? *line.seed : ratoba::ClockSeed());
  (void)random;

  ratoba::TableWindow window;
  window.show();
  window.CentreOnScreen();
  return app.exec();
}
