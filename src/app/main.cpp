// The game program: command line, paths, settings and scores, and the table window.
#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QScreen>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

#include "app/command_line.h"
#include "app/program_accessible.h"
#include "app/qt_translation.h"
#include "app/window_system.h"
#include "core/random.h"
#include "core/texts.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/narrator.h"
#include "game/search_player.h"
#include "store/path_names.h"
#include "store/paths.h"
#include "store/score_table.h"
#include "store/settings.h"
#include "ui/fonts.h"
#include "ui/help_viewer.h"
#include "ui/pictures.h"
#include "ui/proof_window.h"
#include "ui/qt_table.h"
#include "ui/score_window.h"
#include "ui/table_accessible.h"
#include "ui/table_voice.h"
#include "ui/table_window.h"
#include "ui/version_window.h"

namespace {

void ShowHelpError(QWidget* parent) {
  QMessageBox box(QMessageBox::NoIcon, ratoba::FromUtf8(ratoba::texts::AppTitle),
                  ratoba::FromUtf8(ratoba::texts::HelpError), QMessageBox::Ok, parent);
  // exec() blocks until the box is closed, so box can live on the stack.
  box.exec();
}

// The answers that need no window (help, version, a wrong option, no display): the exit code, or none
// when the game is to start.
std::optional<int> AnswerWithoutWindow(const ratoba::CommandLine& line) {
  using Request = ratoba::CommandLine::Request;
  // An error is answered before any request, so a wrong option beside --help still ends with code
  // 2.
  if (!line.error.empty()) {
    std::fprintf(stderr, "ratoba: %s\n%s", line.error.c_str(), ratoba::texts::ProgramUsage.data());
    return 2;
  }
  if (line.request == Request::Help) {
    std::fputs(ratoba::texts::ProgramUsage.data(), stdout);
    return 0;
  }
  if (line.request == Request::Version) {
    std::printf("ratoba %s\n", RATOBA_VERSION);
    return 0;
  }
  // Help and version have returned by now, so they work without a display; only a start of the
  // game ends here with code 1.
  if (ratoba::DisplayIsMissing(line, [](const char* name) { return std::getenv(name); })) {
    std::fputs(ratoba::texts::NoDisplay.data(), stderr);
    return 1;
  }
  return std::nullopt;
}

// With RATOBA_ANNOUNCEMENTS set, every phrase given to a screen reader is also written to stderr with
// its time (UTC), for tests that compare it with what the screen reader said.
void LogAnnouncementsIfAsked(ratoba::TableVoice& voice) {
  // Being set is what counts: an empty value turns the log on too.
  if (!qEnvironmentVariableIsSet("RATOBA_ANNOUNCEMENTS")) return;
  voice.onAnnounced = [](const QString& phrase) {
    const QString time = QDateTime::currentDateTimeUtc().toString(QStringLiteral("HH:mm:ss.zzz"));
    // The temporary byte arrays from toUtf8() last until the end of this call, which keeps both
    // constData() pointers valid.
    std::fprintf(stderr, "announced %s %s\n", time.toUtf8().constData(), phrase.toUtf8().constData());
  };
}

}  // namespace

int main(int argc, char** argv) {
  // The program's name is left out. The strings are copies and argv stays as it was, so
  // QApplication still finds Qt's own options there.
  const ratoba::CommandLine line = ratoba::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (const std::optional<int> exitCode = AnswerWithoutWindow(line)) return *exitCode;
  // The window's class (WM_CLASS "ratoba", RATOBA_APP_ID) and the desktop entry it belongs to name the
  // catalogue id, whatever the file's name.
  QApplication::setApplicationName(RATOBA_APP_ID);
  QApplication::setApplicationVersion(RATOBA_VERSION);
  QGuiApplication::setDesktopFileName(RATOBA_APP_ID);
  // Built before QApplication and ended right after it by reset(), not at the end of main; the
  // optional makes that early end possible.
  std::optional<ratoba::WindowSystemStart> start(std::in_place, line);
  QApplication app(argc, argv);
  start.reset();
  ratoba::InstallProgramAccessible();
  ratoba::InstallQtTranslation();
  ratoba::RegisterFontSubstitutes();
  const std::string executable = ratoba::CurrentExecutablePath(argv[0]);
  // The installed help document's folder, found from the executable's, so the installed tree can move.
  const std::string installedData = ratoba::FolderOf(executable) + "/" RATOBA_DATA_FROM_BINDIR;
  const ratoba::ProgramPaths paths =
      ratoba::BuildProgramPaths(executable, line.dataDir, installedData, ratoba::SystemPathEnvironment());
  // Without --data-dir the problem is an empty string and the start goes on. A named folder that
  // cannot be prepared stops the program with code 2 instead of falling back to another.
  if (const std::string problem = line.dataDir.empty() ? "" : ratoba::PrepareNamedFolder(paths.Folder);
      !problem.empty()) {
    std::fprintf(stderr, "ratoba: --data-dir %s: %s\n", line.dataDir.c_str(), problem.c_str());
    return 2;
  }
  ratoba::EnsureFolder(paths.Folder);
  const ratoba::Settings settings = ratoba::ReadSettings(paths.IniPath);
  ratoba::ScoreTable scores = ratoba::LoadScores(paths.IniPath, ratoba::ScoreBoard::Standard);
  ratoba::ScoreTable rulesScores = ratoba::LoadScores(paths.IniPath, ratoba::ScoreBoard::LocalRules);
  // The tables of the other numbers of seats, read when first shown.
  std::map<std::pair<bool, int>, ratoba::ScoreTable> otherScores;
  // Returns a reference to main's own table, so changes made through it are seen the next time.
  // Map entries do not move when others are added, so earlier references stay good.
  const auto scoresOf = [&](ratoba::ScoreBoard board) -> ratoba::ScoreTable& {
    if (board == ratoba::ScoreBoard::Standard) return scores;
    if (board == ratoba::ScoreBoard::LocalRules) return rulesScores;
    const auto [at, fresh] = otherScores.try_emplace({board.localRules, board.seats});
    // fresh is true only for a new key: a board is read from the file the first time, and later
    // calls get the table already in memory.
    if (fresh) at->second = ratoba::LoadScores(paths.IniPath, board);
    return at->second;
  };

  // This tests whether a seed was given, not its value, so --seed 0 is used as it stands.
  ratoba::MersenneSource random(line.seed ? *line.seed : ratoba::ClockSeed());
  ratoba::QtTable table;
  table.pauseScale = ratoba::PauseScaleFrom(std::getenv("RATOBA_PAUSE_SCALE"));
  ratoba::SearchPlayer computer(table, &table);
  ratoba::FileDealRecord records(paths);
  ratoba::FileSettingsStore settingsStore(paths.IniPath);
  ratoba::Narrator narrator;
  // The objects handed to the game are declared above it and so are destroyed after it.
  ratoba::Game game({table, random, computer, records, &narrator, &settingsStore}, settings);
  // Set afterwards because the narrator must exist before the game does; the callback asks for the
  // seat count anew at each call.
  narrator.seatCount = [&] { return game.seats(); };

  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen, 96 dots per inch and a pixel ratio of 1 stand in. A fractional value
  // is rounded, 95.6 to 96.
  const int dpi = screen ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
  const ratoba::PictureSet pictures(screen ? screen->devicePixelRatio() : 1.0, ratoba::LabelFontSize(dpi),
                                    dpi);
  QApplication::setWindowIcon(pictures.Icon());  // every window's, the help window's too
  ratoba::InstallTableAccessibility();
  ratoba::TableWindow window(game, table, pictures, dpi);
  ratoba::TableVoice voice(narrator, window);
  LogAnnouncementsIfAsked(voice);
  ratoba::HelpViewer help(paths.HelpPath, ratoba::TableFont(10, false));

  // The callbacks hold main's locals by reference. table is declared before pictures, window and
  // help and outlives them, so the callbacks may run only while those exist.
  table.openScoreWindow = [&](int score, int hands, int reserved, ratoba::ScoreBoard board) {
    return ratoba::ScoreWindow::Open(scoresOf(board), board, paths.IniPath, {score, hands, reserved},
                                     pictures.Icon(), ratoba::TableFont(10, false), &window);
  };
  table.quitHelp = [&] { return help.Quit(); };
  table.showPlan = [&](int seat, int level, const ratoba::Plan& plan, const ratoba::HandRow& hand) {
    return ratoba::ProofWindow::ShowPlan(
        seat, level, plan, hand, [&](int code) { return pictures.Card(code); }, &window);
  };
  window.showHelpContents = [&] {
    if (!help.ShowContents()) ShowHelpError(&window);
  };
  window.showVersion = [&] {
    ratoba::VersionWindow::Open(help, pictures.Icon(), ratoba::TableFont(10, false), &window);
  };

  // Handed over before show(), so that it is in place when the window appears. The game is loaded
  // before window.Sync() and before any notice about the settings file.
  window.StartOnceShown([&] {
    game.Load(dpi);
    window.Sync();
    ratoba::TellTooLargeSettingsFile(table, paths.IniPath);
  });
  window.show();
  // Qt knows the size of a window's frame only once the window has been shown, so centring with
  // the frame comes after show().
  ratoba::CentreOnScreenWithFrame(window);
  return app.exec();
}
