// The table window through its own event loop, on a clock the test moves: during a run of computer
// turns a menu opens at once, even in the middle of a turn, and the turn waits while it is open; the
// close box ends the program at once; every other input waits only for the turn in progress, never
// for the run, and keeps its order; and the run itself goes on unchanged, one computer turn a tick.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/search_player.h"
#include "headless/silent_table.h"
#include "menu_lookup.h"
#include "qt_app_fixture.h"
#include "stepped_clock.h"
#include "table/layout.h"
#include "ui/pictures.h"
#include "ui/qt_table.h"
#include "ui/table_window.h"

namespace ratoba {
namespace {

using testing::SteppedClock;

// What happened, in order, and when on the test's clock: a computer seat's play or pass ("act"),
// the turn reaching a seat, a deal, and the test's own marks.
struct Entry {
  std::string what;
  Seat seat;
  qint64 at;
  bool paused;  // a pause of a handler was under way
};

class Timeline final : public GameObserver {
 public:
  explicit Timeline(const PaceClock& clock) : clock_(clock) {}
  void OnDeal(int, const Players&, const Hands&, Seat) override { Mark("deal"); }
  void OnPlay(Seat seat, const HandRow&, int, const FieldState&, const PlayOrder& order) override {
    Mark("act", seat, "play" + std::to_string(order.Count));
  }
  void OnPass(Seat seat, const HandRow&, int, const FieldState&) override {
    if (seat == 0) Mark("human passes");
    Mark("act", seat, "pass");
  }
  void OnTurn(Seat seat) override { Mark("turn", seat); }
  void OnHint(const HandRow&, int, const SlotList&) override { Mark("hint"); }
  void Mark(const std::string& what, Seat seat = 0, const std::string& detail = {}) {
    entries.push_back({what, seat, clock_.Now(), pausing && pausing()});
    if (what == "act" && seat != 0) {
      acts.push_back(std::to_string(seat) + detail);
      if (onComputerAct) onComputerAct();
    }
  }
  // The computer seats' acts between the first entry named from and the first later one named to.
  int ActsBetween(const std::string& from, const std::string& to) const {
    int acts = 0;
    bool counting = false;
    for (const Entry& e : entries) {
      if (counting && e.what == to) return acts;
      if (e.what == from) counting = true;
      if (counting && e.what == "act" && e.seat != 0) ++acts;
    }
    return -1;  // never reached
  }
  const Entry* Find(const std::string& what) const {
    for (const Entry& e : entries)
      if (e.what == what) return &e;
    return nullptr;
  }
  // The entries that came after the first one named from.
  std::vector<Entry> After(const std::string& from) const {
    for (auto e = entries.begin(); e != entries.end(); ++e)
      if (e->what == from) return {e + 1, entries.end()};
    return {};
  }
  std::vector<Entry> entries;
  std::vector<std::string> acts;  // the computer seats' plays and passes, in order
  std::function<void()> onComputerAct;
  std::function<bool()> pausing;

 private:
  const PaceClock& clock_;
};

// Marks the first press the canvas receives and the first menu that opens.
struct InputWatch : QObject {
  explicit InputWatch(Timeline& timeline) : timeline(timeline) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) timeline.Mark("press");
    return false;
  }
  Timeline& timeline;
};

// The window and its game on the test's clock, past the title screen's fan.
class WindowOnTheTestsClock : public QtAppTest {
 protected:
  WindowOnTheTestsClock() {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    const qint64 start = clock.Now();
    game.Load();
    loadTook = clock.Now() - start;
    window.Sync();
    window.Canvas()->installEventFilter(&watch);
    timeline.pausing = [this] { return table.Pausing(); };
    QObject::connect(GameMenu(), &QMenu::aboutToShow, [this] { timeline.Mark("menu"); });
  }
  // The program ends by leaving every event loop, which leaves later loops of the same process to
  // return at once; a loop of the application's own takes that back.
  ~WindowOnTheTestsClock() override {
    if (!table.Ended()) return;
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
  // Starts the game, gives the forced cards and passes at the human's first turn: a run of computer
  // turns follows.
  void PassIntoARunOfComputerTurns() {
    window.ButtonOf(CmdStart)->click();
    Key(Qt::Key_Return);
    ASSERT_EQ(game.phase(), Phase::Play);
    ASSERT_TRUE(clock.RunUntil([&] { return HumanMayAct(); }, 20000));
    Key(Qt::Key_Shift);
    ASSERT_NE(game.currentSeat(), 0);
  }
  bool HumanMayAct() const { return game.currentSeat() == 0 && game.model().isButtonActive(CmdPass); }
  void Key(int qtKey) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(window.Canvas(), &press);
  }
  // Runs what 100 ms into the next computer turn, inside its pauses, and marks it "input".
  void DuringTheNextComputerTurn(std::function<void()> what) {
    timeline.onComputerAct = [this, what] {
      clock.At(clock.Now() + 100, [this, what] {
        timeline.Mark("input");
        what();
      });
      timeline.onComputerAct = nullptr;  // last: this destroys the running lambda
    };
  }
  // Runs what 100 ms into the turn that hands the turn to the human, inside its pauses, and marks it
  // "input".
  void BeforeTheHumansTurn(std::function<void()> what) {
    timeline.onComputerAct = [this, what] {
      if (game.currentSeat() != 0) return;
      clock.At(clock.Now() + 100, [this, what] {
        timeline.Mark("input");
        what();
      });
      timeline.onComputerAct = nullptr;  // last: this destroys the running lambda
    };
  }
  // A point of the card that its right-hand neighbour does not cover.
  QPoint OnCard(int sprite) const {
    const Sprite& s = game.model().sprites[sprite];
    return window.Canvas()->mapTo(&window, QPoint(s.left + 5, s.top + CardImageHeight / 2));
  }
  QPoint CentreOfMenu(int index) const {
    QMenuBar* bar = window.menuBar();
    return bar->mapTo(&window, bar->actionGeometry(bar->actions()[index]).center());
  }
  QMenu* GameMenu() const { return window.menuBar()->actions()[0]->menu(); }
  // Clicks the entry of the open menu.
  static void ChooseEntry(QMenu* menu, const char* title) {
    QAction* entry = test::ActionTitled(menu, title);
    ASSERT_NE(entry, nullptr) << title;
    testing::QueueClick(menu->windowHandle(), menu->actionGeometry(entry).center());
  }
  // Lets the run of computer turns go on until the turn is the human's again.
  bool RunToTheHumansTurn() {
    return clock.RunUntil([&] { return HumanMayAct() || game.phase() != Phase::Play; }, 30000);
  }

  SteppedClock clock;
  QtTable table{clock};
  MersenneSource random{2024};
  SearchPlayer computer{table, &table};
  NoDealRecord records;
  Timeline timeline{clock};
  Game game{{table, random, computer, records, &timeline, nullptr}, Settings{}};
  PictureSet pictures{1.0, 11};
  TableWindow window{game, table, pictures, 96};
  InputWatch watch{timeline};
  qint64 loadTook = 0;
};

class InputDuringComputerTurns : public WindowOnTheTestsClock {};
class TitleScreen : public WindowOnTheTestsClock {};

TEST_F(TitleScreen, TheFanShowsOneStepAFrameOfTheScreen) {
  // 121 steps of 2 px from the first slot to the thirteenth, each held for a frame of the screen.
  const double frameMs = 1000.0 / QGuiApplication::primaryScreen()->refreshRate();
  EXPECT_GE(loadTook, static_cast<qint64>(120 * frameMs)) << "the fan ran faster than the screen shows it";
  EXPECT_LE(loadTook, static_cast<qint64>(121 * (frameMs + 10)));
  EXPECT_EQ(game.model().sprites[13].left, CardX(0, 13));
}

// The computer seats' acts of the same game on a silent table, from the start to the human's second
// turn, the human passing at his first.
std::vector<std::string> ActsWithoutAWindow() {
  SilentTable silent;
  MersenneSource random(2024);
  SearchPlayer computer(silent, &silent);
  NoDealRecord records;
  SteppedClock unused;
  Timeline timeline(unused);
  Game game({silent, random, computer, records, &timeline, nullptr}, Settings{});
  game.Load();
  game.PressButton(CmdStart);
  game.KeyDown(VkReturn);
  auto runComputers = [&] {
    for (int i = 0; i < 500 && game.phase() == Phase::Play; ++i) {
      if (game.currentSeat() == 0 && game.model().isButtonActive(CmdPass)) return;
      game.Tick();
    }
  };
  runComputers();
  game.KeyDown(VkShift);
  runComputers();
  return timeline.acts;
}

TEST_F(InputDuringComputerTurns, ACardPressedDuringATurnIsRaisedBeforeTheNextAndNoTurnIsSkippedOrDoubled) {
  PassIntoARunOfComputerTurns();
  const int sprite = game.players()[0].FirstSprite;
  DuringTheNextComputerTurn([&] { testing::QueueClick(window.windowHandle(), OnCard(sprite)); });
  bool raisedAtNextAct = false;
  ASSERT_TRUE(clock.RunUntil([&] { return timeline.Find("press") != nullptr; }, 5000))
      << "the press never came";
  const std::size_t actsAtPress = timeline.acts.size();
  EXPECT_EQ(timeline.ActsBetween("input", "press"), 0) << "a computer turn ran ahead of the press";
  timeline.onComputerAct = [&] { raisedAtNextAct = game.isRaised(sprite); };
  ASSERT_TRUE(clock.RunUntil([&] { return HumanMayAct() || game.phase() != Phase::Play; }, 30000));
  if (timeline.acts.size() > actsAtPress) {
    EXPECT_TRUE(raisedAtNextAct) << "the card was not up at the next turn";
  }
  EXPECT_TRUE(game.isRaised(sprite));
  EXPECT_EQ(timeline.acts, ActsWithoutAWindow()) << "the run of computer turns changed";
}

// The ways a player opens the game menu: a click on the menu bar, and its letter with Alt.
struct MenuOpening {
  const char* name;
  std::function<void(QWindow*, QPoint)> open;
};

void PrintTo(const MenuOpening& opening, std::ostream* out) { *out << opening.name; }

class MenuDuringComputerTurns : public WindowOnTheTestsClock, public ::testing::WithParamInterface<MenuOpening> {};

TEST_P(MenuDuringComputerTurns, OpensAtOnceInTheTurnsPauseAndTheTurnWaitsWhileItIsOpen) {
  PassIntoARunOfComputerTurns();
  QMenu* gameMenu = GameMenu();
  std::size_t actsWhileOpen = 0;
  bool pausingWhenClosed = false;
  DuringTheNextComputerTurn([&] { GetParam().open(window.windowHandle(), CentreOfMenu(0)); });
  QObject::connect(gameMenu, &QMenu::aboutToShow, [&] {
    const std::size_t actsAtOpening = timeline.acts.size();
    clock.At(clock.Now() + 3000, [&, actsAtOpening] {
      actsWhileOpen = timeline.acts.size() - actsAtOpening;
      pausingWhenClosed = table.Pausing();
      testing::QueueKey(gameMenu->windowHandle(), Qt::Key_Escape);
    });
  });
  ASSERT_TRUE(RunToTheHumansTurn());
  const Entry* input = timeline.Find("input");
  const Entry* menu = timeline.Find("menu");
  ASSERT_NE(input, nullptr);
  ASSERT_NE(menu, nullptr) << "the menu never opened";
  RecordProperty("clock_ms_from_input_to_menu", static_cast<int>(menu->at - input->at));
  EXPECT_LE(menu->at - input->at, 100) << "the menu waited";
  EXPECT_TRUE(menu->paused) << "the menu opened only after the turn in progress";
  EXPECT_EQ(timeline.ActsBetween("input", "menu"), 0);
  EXPECT_EQ(actsWhileOpen, 0u) << "the computers played on while the menu was open";
  EXPECT_TRUE(pausingWhenClosed) << "the turn's pause ended while the menu was open";
  EXPECT_FALSE(gameMenu->isVisible());
  EXPECT_EQ(timeline.acts, ActsWithoutAWindow()) << "the run of computer turns changed";
}

INSTANTIATE_TEST_SUITE_P(
    InputDuringComputerTurns, MenuDuringComputerTurns,
    ::testing::Values(MenuOpening{"ClickOnTheMenuBar", [](QWindow* w, QPoint at) { testing::QueueClick(w, at); }},
                      MenuOpening{"AltAndItsLetter",
                                  [](QWindow* w, QPoint) {
                                    testing::QueueKey(w, Qt::Key_G, Qt::AltModifier, QStringLiteral("g"));
                                  }}),
    [](const ::testing::TestParamInfo<MenuOpening>& info) { return std::string(info.param.name); });

// The entry chosen runs as a handler of its own once the turn it interrupted has ended.
TEST_F(InputDuringComputerTurns, AnEntryChosenFromAMenuOpenedInATurnRunsAfterTheTurn) {
  PassIntoARunOfComputerTurns();
  QMenu* gameMenu = GameMenu();
  DuringTheNextComputerTurn([&] { testing::QueueClick(window.windowHandle(), CentreOfMenu(0)); });
  QObject::connect(gameMenu, &QMenu::aboutToShow, [&] {
    clock.At(clock.Now() + 200, [&] { ChooseEntry(gameMenu, "スタート(&S)"); });
  });
  ASSERT_TRUE(clock.RunUntil([&] { return timeline.ActsBetween("input", "deal") >= 0; }, 10000))
      << "the entry never ran";
  std::vector<std::string> after;
  for (const Entry& e : timeline.After("input")) {
    after.push_back(e.what);
    if (e.what == "deal") {
      EXPECT_FALSE(e.paused) << "the entry ran inside the turn's pause";
    }
  }
  // The interrupted turn hands the turn on, then the new game deals; no computer acts between.
  const std::vector<std::string> expected = {"menu", "turn", "deal"};
  EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + std::min(after.size(), expected.size())),
            expected);
  EXPECT_EQ(game.handNumber(), 1);
}

// A card clicked, then an entry chosen from a menu, in the same pause: the click is given back first.
// Had ストップ run first, the card of a stopped game would not go up.
TEST_F(InputDuringComputerTurns, InputHeldInAPauseKeepsItsOrderWithAnEntryChosenAfterIt) {
  PassIntoARunOfComputerTurns();
  const int sprite = game.players()[0].FirstSprite;
  QMenu* gameMenu = GameMenu();
  DuringTheNextComputerTurn([&] {
    testing::QueueClick(window.windowHandle(), OnCard(sprite));
    testing::QueueClick(window.windowHandle(), CentreOfMenu(0));
  });
  QObject::connect(gameMenu, &QMenu::aboutToShow, [&] {
    EXPECT_FALSE(game.isRaised(sprite)) << "the click acted inside the turn's pause";
    clock.At(clock.Now() + 200, [&] { ChooseEntry(gameMenu, "ストップ(&T)"); });
  });
  ASSERT_TRUE(clock.RunUntil([&] { return game.phase() == Phase::Idle; }, 10000)) << "ストップ never ran";
  EXPECT_TRUE(game.isRaised(sprite)) << "the click was lost or ran after the entry chosen after it";
  EXPECT_EQ(timeline.ActsBetween("input", "turn"), 0);
}

// The pass button is shown disabled during the computers' turns, and the hint's key H is no shortcut
// then. A click on the button, or H, in the pause of the turn that hands the turn to the human waits
// for that turn to end, and then passes or gives the hint: the input meets the table as it stands
// after the turn, as input made a moment later would (a key given back meets the shortcuts again).
TEST_F(InputDuringComputerTurns, AClickOnPassInThePauseBeforeTheHumansTurnPassesWhenItHasCome) {
  PassIntoARunOfComputerTurns();
  QPushButton* pass = window.ButtonOf(CmdPass);
  BeforeTheHumansTurn([&] {
    EXPECT_FALSE(pass->isEnabled());
    testing::QueueClick(window.windowHandle(), pass->mapTo(&window, pass->rect().center()));
  });
  ASSERT_TRUE(clock.RunUntil([&] { return timeline.ActsBetween("input", "human passes") >= 0; }, 20000))
      << "the click was lost: the human's turn still waits";
}

TEST_F(InputDuringComputerTurns, TheHintsKeyInThePauseBeforeTheHumansTurnGivesTheHintWhenItHasCome) {
  PassIntoARunOfComputerTurns();
  BeforeTheHumansTurn([&] {
    EXPECT_FALSE(game.hintAvailable());
    testing::QueueKey(window.windowHandle(), Qt::Key_H, Qt::NoModifier, QStringLiteral("h"));
  });
  ASSERT_TRUE(clock.RunUntil([&] { return timeline.ActsBetween("input", "hint") >= 0; }, 20000))
      << "the key was lost";
  EXPECT_TRUE(HumanMayAct()) << "the hint did not wait for the human's turn";
}

// The close box in the middle of a turn's pause ends the program then: no later step of the turn is
// shown, no other handler runs.
TEST_F(InputDuringComputerTurns, TheCloseBoxEndsTheProgramAtOnceInTheTurnsPause) {
  PassIntoARunOfComputerTurns();
  const std::function<void()> endProgram = table.endProgram;
  table.endProgram = [&] {
    timeline.Mark("ended");
    endProgram();
  };
  DuringTheNextComputerTurn([&] { testing::QueueCloseBox(window.windowHandle()); });
  ASSERT_TRUE(clock.RunUntil([&] { return table.Ended(); }, 5000)) << "the close box was not handled";
  const Entry* input = timeline.Find("input");
  const Entry* ended = timeline.Find("ended");
  ASSERT_NE(ended, nullptr);
  EXPECT_LE(ended->at - input->at, 20) << "the close box waited";
  EXPECT_TRUE(ended->paused) << "the program ended only after the turn in progress";
  EXPECT_TRUE(game.ended());
  EXPECT_FALSE(window.isVisible());
  const std::size_t acts = timeline.acts.size();
  clock.RunFor(2000);
  EXPECT_EQ(timeline.acts.size(), acts) << "a turn ran after the program ended";
}

TEST_F(InputDuringComputerTurns, CtrlSStartsANewGameBeforeAnotherTurn) {
  PassIntoARunOfComputerTurns();
  const std::size_t dealsBefore = game.handNumber();
  DuringTheNextComputerTurn(
      [&] { testing::QueueKey(window.windowHandle(), Qt::Key_S, Qt::ControlModifier); });
  ASSERT_TRUE(clock.RunUntil([&] { return timeline.ActsBetween("input", "deal") >= 0; }, 5000))
      << "Ctrl+S did not start a game";
  EXPECT_EQ(timeline.ActsBetween("input", "deal"), 0) << "a computer turn ran ahead of Ctrl+S";
  EXPECT_EQ(game.handNumber(), 1);
  EXPECT_GE(dealsBefore, 1u);
}

// The game menu has not been opened since the start: ストップ keeps the state it starts with, enabled,
// and its key stops the game in the middle of the computers' turns.
TEST_F(InputDuringComputerTurns, CtrlTStopsTheGameBeforeAnotherTurnWithoutTheMenuOpenedFirst) {
  PassIntoARunOfComputerTurns();
  DuringTheNextComputerTurn(
      [&] { testing::QueueKey(window.windowHandle(), Qt::Key_T, Qt::ControlModifier); });
  ASSERT_TRUE(clock.RunUntil([&] { return game.phase() == Phase::Idle; }, 5000)) << "Ctrl+T did nothing";
  timeline.Mark("stopped");
  EXPECT_EQ(timeline.ActsBetween("input", "stopped"), 0) << "a computer turn ran ahead of Ctrl+T";
  EXPECT_TRUE(window.ButtonOf(CmdStart)->isVisible());
  const std::size_t acts = timeline.acts.size();
  clock.RunFor(2000);
  EXPECT_EQ(timeline.acts.size(), acts) << "the computers played on after the stop";
}

// An accessibility action reaches the window inside a pause, where user input cannot: the command
// waits for the turn in progress instead of being lost or run inside it.
TEST_F(InputDuringComputerTurns, ACommandTriggeredInsideAPauseRunsAfterTheTurnInProgress) {
  PassIntoARunOfComputerTurns();
  QAction* start = window.menuBar()->actions()[0]->menu()->actions()[0];
  ASSERT_EQ(start->text(), QString::fromUtf8("スタート(&S)"));
  DuringTheNextComputerTurn([&] {
    const int hand = game.handNumber();
    start->trigger();
    EXPECT_EQ(game.handNumber(), hand) << "the command ran inside the turn's pause";
  });
  ASSERT_TRUE(clock.RunUntil([&] { return timeline.ActsBetween("input", "deal") >= 0; }, 5000))
      << "the command was lost";
  EXPECT_EQ(timeline.ActsBetween("input", "deal"), 0);
}

TEST_F(InputDuringComputerTurns, TheHumansPassRestartsThePeriodSoTheNextTurnIsAWholeIntervalAway) {
  PassIntoARunOfComputerTurns();
  // The turn reaches the human at the end of a computer's tick, while the timer still runs; he passes
  // at once.
  ASSERT_TRUE(clock.RunUntil([&] { return HumanMayAct() && game.paceMaker().enabled; }, 20000))
      << "the human never had a turn right after a computer's";
  timeline.Mark("pass");
  testing::QueueKey(window.windowHandle(), Qt::Key_Shift);
  const std::size_t acts = timeline.acts.size();
  ASSERT_TRUE(clock.RunUntil([&] { return timeline.acts.size() > acts; }, 3000)) << "no computer played";
  // The turn passing on from the human restarts the pace maker; the next computer turn is one
  // whole interval later.
  qint64 rearmed = -1, nextAct = -1;
  bool afterPass = false;
  for (const Entry& e : timeline.entries) {
    afterPass = afterPass || e.what == "pass";
    if (!afterPass) continue;
    if (rearmed < 0 && e.what == "turn" && e.seat != 0) rearmed = e.at;
    if (rearmed >= 0 && e.what == "act" && e.seat != 0) {
      nextAct = e.at;
      break;
    }
  }
  ASSERT_GE(rearmed, 0);
  EXPECT_EQ(nextAct - rearmed, window.Pacing().Interval());
}

}  // namespace
}  // namespace ratoba
