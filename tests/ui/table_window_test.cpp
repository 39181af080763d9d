// The table window against a real game: the buttons, keys, mouse presses and the pacing timer
// follow the game's model, and the canvas paints it.
#include "ui/table_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <QtTest/QTest>

#include "game/game.h"
#include "game/search_player.h"
#include "menu_lookup.h"
#include "qt_app_fixture.h"
#include "core/texts.h"
#include "table/layout.h"
#include "ui/pictures.h"
#include "ui/qt_table.h"

namespace ratoba {
namespace {

// A game and its window, not yet shown.
class TableWindowParts : public QtAppTest {
 protected:
  // Set before any start-up runs, so the table's own pauses cost the tests no time.
  TableWindowParts() { table.pauseScale = 0; }
  // Lets the real timer play the computer seats until the condition holds (10 s at most).
  template <class Condition>
  bool RunUntil(Condition done) {
    // The condition is asked before each round of events and once more at the end, so a timeout
    // returns false unless the last events made it true.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
  }

  QMenu* OpenMenu(const char* title) { return test::OpenMenuTitled(window, title); }
  static QAction* ActionTitled(QMenu* menu, const char* title) { return test::ActionTitled(menu, title); }

  // The order of these members matters: each is built from ones above it, and destruction runs
  // backwards, so the window goes before the game it shows, and the game before its table and
  // players.
  QtTable table;
  MersenneSource random{2024};
  SearchPlayer computer{table, &table};
  NoDealRecord records;
  // The two null services are the observer and the settings store, so the game starts from plain
  // Settings{} and no settings file takes part.
  Game game{{table, random, computer, records, nullptr, nullptr}, Settings{}};
  PictureSet pictures{1.0, 11};
  TableWindow window{game, table, pictures, 96};
};

// Counts the paint events of the widget it watches.
struct PaintCounter : QObject {
  int paints = 0;
  // Returning false lets the event go on to the widget; true would swallow the paint that is being
  // counted.
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint ? 1 : 0;
    return false;
  }
};

// Uses the bare parts because the test itself must decide when the window is shown and what runs
// first. The callback is handed over before show(), and the counter is installed before both, so
// that no paint is missed.
TEST_F(TableWindowParts, TheStartUpWaitsForTheWindowToBeExposedAndPainted) {
  PaintCounter counter;
  window.Canvas()->installEventFilter(&counter);
  // -1 means the callback has not run; a real count is 0 or more, so this one variable also serves
  // as the signal to wait for.
  int paintedBefore = -1, paintedDuring = 0;
  bool exposed = false;
  window.StartOnceShown([&] {
    exposed = window.windowHandle()->isExposed();
    paintedBefore = counter.paints;
    game.Load();
    window.Sync();
    // Only paints made before the callback returns are counted, so steps that were merely queued
    // for later do not pass.
    paintedDuring = counter.paints - paintedBefore;
  });
  window.show();
  // No events are processed between show() and this check, so it fails if show() itself runs the
  // callback.
  EXPECT_EQ(paintedBefore, -1) << "the start-up ran before the window was exposed";
  ASSERT_TRUE(RunUntil([&] { return paintedBefore >= 0; }));
  EXPECT_TRUE(exposed);
  EXPECT_GE(paintedBefore, 1);
  EXPECT_GE(paintedDuring, 121) << "the title screen's steps were not all painted";
  EXPECT_TRUE(window.ButtonOf(CmdStart)->isVisible());
}

class TableWindowTest : public TableWindowParts {
 protected:
  // Runs the start-up directly, without waiting for exposure. Sync comes after Load so that the
  // buttons and canvas match the state Load left.
  TableWindowTest() {
    window.show();
    game.Load();
    window.Sync();
  }
  // Delivers the press straight to the canvas before returning, whatever has the focus, and past
  // the menu shortcuts. Tests that depend on focus or shortcuts use QTest::keyClick on an active
  // window instead.
  void Key(int qtKey) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(window.Canvas(), &press);
  }
  // Sends a press without a release, in canvas coordinates; the table has to react to the press
  // alone.
  void Click(int x, int y) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), QPointF(x, y), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(window.Canvas(), &press);
  }
};

TEST_F(TableWindowTest, TitleScreenShowsOnlyTheStartButtonAsDefault) {
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("ラトバ"));
  EXPECT_EQ(window.Canvas()->size(), QSize(634, 436));
  EXPECT_TRUE(window.ButtonOf(CmdStart)->isVisible());
  EXPECT_TRUE(window.ButtonOf(CmdStart)->isEnabled());
  EXPECT_TRUE(window.ButtonOf(CmdStart)->isDefault());
  EXPECT_EQ(window.ButtonOf(CmdStart)->geometry(), QRect(272, 280, 89, 25));
  for (Button b : {CmdRetry, CmdSwap, CmdOkay, CmdPass, CmdNext, CmdQuit})
    EXPECT_FALSE(window.ButtonOf(b)->isVisible());
  // No seat is to move on the title screen, so the timer must rest until a game starts.
  EXPECT_FALSE(window.Pacing().IsRunning());
  // The canvas shows the human's fanned cards on the green table.
  const QImage shot = window.Canvas()->grab().toImage();
  if (!qEnvironmentVariableIsEmpty("RATOBA_SCREENSHOT")) shot.save(qEnvironmentVariable("RATOBA_SCREENSHOT"));
  EXPECT_EQ(shot.pixelColor(5, 5), QColor(0, 128, 0));
  // The point lies 5 right of and 48 below the corner of the human's first card, so table green
  // there would mean that the card was not painted.
  EXPECT_NE(shot.pixelColor(CardX(0, 1) + 5, CardY(0, 1) + 48), QColor(0, 128, 0));
}

TEST_F(TableWindowTest, AHandIsPlayedThroughButtonsKeysMouseAndTheTimer) {
  window.ButtonOf(CmdStart)->click();
  ASSERT_EQ(game.phase(), Phase::Exchange);
  EXPECT_TRUE(window.ButtonOf(CmdSwap)->isVisible());
  EXPECT_TRUE(window.ButtonOf(CmdStart)->isHidden());
  Key(Qt::Key_Return);  // the forced exchange
  ASSERT_EQ(game.phase(), Phase::Play);
  // Everything below acts for the human at seat 0, so the test stops here if another seat leads.
  ASSERT_EQ(game.currentSeat(), 0);
  EXPECT_TRUE(window.ButtonOf(CmdPass)->isEnabled());
  // A press on the human's first card raises it.
  Click(CardX(0, 1) + 3, CardY(0, 1) + 50);
  EXPECT_EQ(game.selectedCount(), 1);
  EXPECT_TRUE(game.isRaised(game.players()[0].FirstSprite));
  // Compared with the model rather than a fixed value: the window has to mirror the game, whatever
  // the rules say of this card.
  EXPECT_EQ(window.ButtonOf(CmdOkay)->isEnabled(), game.model().buttons[CmdOkay].enabled);
  // Shift passes; the timer then plays the computer seats until the turn comes back.
  Key(Qt::Key_Shift);
  // The card raised above must drop back when the human passes.
  EXPECT_EQ(game.selectedCount(), 0);
  EXPECT_TRUE(window.Pacing().IsRunning());
  // The interval stays 300 although pauseScale is 0, so the wait below takes real time for each
  // computer move.
  EXPECT_EQ(window.Pacing().Interval(), 300);
  // The hand may end before the turn comes round, so leaving the Play phase also ends the wait.
  EXPECT_TRUE(RunUntil([&] { return game.currentSeat() == 0 || game.phase() != Phase::Play; }));
  if (!qEnvironmentVariableIsEmpty("RATOBA_SCREENSHOT_PLAY"))
    window.Canvas()->grab().save(qEnvironmentVariable("RATOBA_SCREENSHOT_PLAY"));
  // At the human's turn the timer may run only while the game's pace maker is enabled.
  EXPECT_FALSE(window.Pacing().IsRunning() && game.currentSeat() == 0 && !game.paceMaker().enabled);
}

// No events are processed between close() and the checks, so the table, the game and the timer
// must all have stopped by the time close() returns.
TEST_F(TableWindowTest, ClosingTheWindowEndsTheProgramAtOnce) {
  window.ButtonOf(CmdStart)->click();
  window.close();
  EXPECT_TRUE(table.Ended());
  EXPECT_TRUE(game.ended());
  EXPECT_FALSE(window.Pacing().IsRunning());
}

TEST_F(TableWindowTest, StrengthSubmenuOffersThreeLevelsOutsideAGame) {
  QMenu* setup = OpenMenu("設定(&O)");
  ASSERT_NE(setup, nullptr);
  QAction* entry = ActionTitled(setup, "コンピュータの強さ(&C)");
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(entry->menu(), nullptr);
  EXPECT_TRUE(setup->actions().indexOf(entry) >
              setup->actions().indexOf(ActionTitled(setup, "大富豪が負けたら没落(&D)")));
  EXPECT_TRUE(setup->actions()[setup->actions().indexOf(entry) - 1]->isSeparator());
  const QList<QAction*> levels = entry->menu()->actions();
  // Stops the test on a wrong count, since the loop and the fixed indices below would otherwise
  // read past the list.
  ASSERT_EQ(levels.size(), 3);
  const char* titles[] = {"ふつう(&1)", "つよい(&2)", "さいきょう(&3)"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(levels[i]->text(), QString::fromUtf8(titles[i]));
    EXPECT_TRUE(levels[i]->isCheckable());
    // The default strength is 0, so the first entry starts out checked.
    EXPECT_EQ(levels[i]->isChecked(), i == 0);
  }
  EXPECT_TRUE(entry->isEnabled());
  levels[2]->trigger();
  EXPECT_EQ(game.settings().Strength, 2);
  // The menu is opened again before its marks are read, while the action pointers from the first
  // opening stay in use: the menu must update its entries, not replace them.
  OpenMenu("設定(&O)");
  EXPECT_TRUE(levels[2]->isChecked());
  EXPECT_FALSE(levels[0]->isChecked());

  window.ButtonOf(CmdStart)->click();
  OpenMenu("設定(&O)");
  // The level is fixed once a game is running; the seats keep the 2 chosen before Start.
  EXPECT_FALSE(entry->isEnabled());
  EXPECT_EQ(game.seatStrength(1), 2);
}

// 設定 → 人数 offers 3人 to 6人, checked at the setting, during a game too; the choice is for the next Start.
TEST_F(TableWindowTest, SeatsSubmenuChecksTheSettingAndTakesEffectAtTheNextStart) {
  QMenu* setup = OpenMenu("設定(&O)");
  QAction* entry = ActionTitled(setup, "人数(&P)");
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(entry->menu(), nullptr);
  const QList<QAction*> counts = entry->menu()->actions();
  ASSERT_EQ(counts.size(), 4);
  for (int i = 0; i < 4; ++i) {
    // Entry i stands for i + 3 seats: entry 1 is the default 4, entry 3 is 6 and entry 0 is 3.
    EXPECT_EQ(counts[i]->text(), QString::fromUtf8(texts::SeatsText(i + 3).c_str()));
    EXPECT_EQ(counts[i]->isChecked(), i == 1);
  }
  counts[3]->trigger();
  OpenMenu("設定(&O)");
  EXPECT_TRUE(counts[3]->isChecked());
  EXPECT_FALSE(counts[1]->isChecked());
  window.ButtonOf(CmdStart)->click();
  EXPECT_EQ(game.seats(), 6);
  OpenMenu("設定(&O)");
  EXPECT_TRUE(entry->isEnabled());
  counts[0]->trigger();
  // The running game keeps its 6 seats while the new choice of 3 waits as the pending number.
  EXPECT_EQ(game.seats(), 6);
  EXPECT_EQ(game.pendingSeats(), 3);
}

TEST_F(TableWindowTest, HintIsOfferedOnlyWhenTheHumanMayActAndRaisesAPlayForHim) {
  QMenu* menu = OpenMenu("ゲーム(&G)");
  QAction* hint = ActionTitled(menu, "ヒント(&H)");
  ASSERT_NE(hint, nullptr);
  // Shift and Ctrl pass on the table: the hint's key carries neither.
  ASSERT_EQ(hint->shortcut().count(), 1);
  EXPECT_EQ(hint->shortcut()[0].keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier),
            Qt::NoModifier);
  EXPECT_FALSE(hint->isEnabled());
  window.ButtonOf(CmdStart)->click();
  if (game.phase() == Phase::Exchange) Key(Qt::Key_Return);
  // Also ends when the phase leaves Play, so that a hand that is over fails at the next line
  // instead of using up the timeout.
  ASSERT_TRUE(RunUntil([&] { return game.phase() != Phase::Play || hint->isEnabled(); }));
  ASSERT_EQ(game.phase(), Phase::Play);
  EXPECT_EQ(game.currentSeat(), 0);
  // The hint's key, pressed as a player does, advises and never passes.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Goes through Qt's shortcut handling, which needs the active window ensured above; the Key
  // helper would miss the menu's shortcut.
  QTest::keyClick(window.Canvas(), hint->shortcut()[0].key(), hint->shortcut()[0].keyboardModifiers());
  EXPECT_EQ(game.currentSeat(), 0) << "the hint's key passed";
  EXPECT_TRUE(window.ButtonOf(CmdPass)->isEnabled());
  // Advice shows in one of two ways: cards are raised for a play, or the pass button becomes the
  // default.
  EXPECT_TRUE(game.selectedCount() > 0 || window.ButtonOf(CmdPass)->isDefault()) << "no advice was given";
  // The strongest level plays or passes; either way the buttons say what Enter does now.
  QPushButton* okay = window.ButtonOf(CmdOkay);
  QPushButton* pass = window.ButtonOf(CmdPass);
  if (game.selectedCount() > 0) {
    EXPECT_TRUE(okay->isEnabled());
    EXPECT_TRUE(okay->isDefault());
  } else {
    EXPECT_TRUE(pass->isDefault());
  }
  // Both numbers are read before Enter, which changes them. With 2 cards raised the hand must
  // shrink by 2; with none raised Enter passes and the hand stays as it was.
  const int cardsBefore = game.players()[0].CardsLeft;
  const int raised = game.selectedCount();
  Key(Qt::Key_Return);
  EXPECT_EQ(game.players()[0].CardsLeft, cardsBefore - raised);
  EXPECT_FALSE(hint->isEnabled() && game.currentSeat() != 0);
}

TEST_F(TableWindowTest, EscClosingAMenuOpenedFromTheKeyboardGivesTheKeysBackToTheTableOnADisplay) {
  if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
    GTEST_SKIP() << "a closed menu leaves no window active here; ui_on_a_display runs this test";
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Alt+O is the mnemonic of the menu 設定(&O).
  QTest::keyClick(window.Canvas(), Qt::Key_O, Qt::AltModifier);
  QWidget* menu = QApplication::activePopupWidget();
  ASSERT_NE(menu, nullptr) << "Alt+O opened no menu";
  QTest::keyClick(menu, Qt::Key_Escape);
  RunUntil([] { return QApplication::activePopupWidget() == nullptr; });
  // One more round delivers focus events still queued after the popup has gone.
  QApplication::processEvents();
  // One Esc: Enter now reaches the table and presses スタート instead of opening the menu again.
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  // Sent to whichever widget holds the focus, not to the canvas, because where the focus returned
  // to is what is being tested.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Enter opened the menu again";
  // Closes a menu left open by a failure, so that it cannot take the input of later tests.
  if (QWidget* open = QApplication::activePopupWidget()) open->close();
  EXPECT_NE(game.phase(), Phase::Idle) << "Enter did not reach the table";
}

// The numbers are the Windows virtual-key codes. Both Enter keys give 13, a letter gives its
// capital's character code, and a key the table has no use for, such as F1, gives 0.
TEST(VirtualKeys, TheKeysOfTheTable) {
  EXPECT_EQ(VirtualKeyOf(Qt::Key_Return), 13);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_Enter), 13);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_Shift), 16);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_Control), 17);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_Escape), 27);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_Space), 32);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_Left), 37);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_Up), 38);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_Right), 39);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_Down), 40);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_S), 'S');
  EXPECT_EQ(VirtualKeyOf(Qt::Key_F1), 0);
}

}  // namespace
}  // namespace ratoba
