// The input hold on a bare window with a menu bar: what comes while a handler pauses waits, and
// so does what comes after it until all of it has been given back; the Alt key and a press that
// began on the menu bar go through, and a press that began on the table keeps the buttons pressed
// with it there.
#include "ui/input_hold.h"

#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "qt_app_fixture.h"

namespace ratoba {
namespace {

using Wsi = QWindowSystemInterface;

// Writes what it receives into a log: "name key K", "name press B", "name release B".
template <class Base>
class Recording final : public Base {
 public:
  // The log is held by reference, so every recorder writes into one list and the test can read the
  // order of events across widgets. The vector must outlive the widget.
  Recording(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

 protected:
  // Base's own handler is not called: the key is only noted, and since the event stays accepted it
  // does not travel on to the parent widget.
  void keyPressEvent(QKeyEvent* e) override { log_.push_back(name_ + " key " + std::to_string(e->key())); }
  // The button is logged as its Qt number, so the left button on the table reads "table press 1".
  // On the bar, the press is noted in place of QMenuBar's own handling, so it opens no menu.
  void mousePressEvent(QMouseEvent* e) override {
    log_.push_back(name_ + " press " + std::to_string(e->button()));
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    log_.push_back(name_ + " release " + std::to_string(e->button()));
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class InputHoldTest : public QtAppTest {
 protected:
  void SetUp() override {
    auto* bar = new Recording<QMenuBar>("bar", log);
    bar->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("Start"));
    // The window takes ownership of the bar here and of the table below; the test never deletes
    // them.
    window.setMenuBar(bar);
    table = new Recording<QWidget>("table", log);
    table->setFocusPolicy(Qt::StrongFocus);
    window.setCentralWidget(table);
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    table->setFocus();
    // The callbacks read the flag each time they are called, so a test starts or ends a pause by
    // setting one bool, and pausing and mayDeliver are always opposite.
    hold.pausing = [this] { return pausing; };
    hold.mayDeliver = [this] { return !pausing; };
    hold.delivered = [this] { ++deliveries; };
  }
  // Synchronous delivery sends the event before the call returns, so a test may check the log on
  // the next line. The key is addressed to the window, and Qt passes it to the focus widget, which
  // is why SetUp focuses the table.
  void Key(int key) {
    Wsi::handleKeyEvent<Wsi::SynchronousDelivery>(window.windowHandle(), QEvent::KeyPress, key, Qt::NoModifier);
  }
  // Takes a point in the window's coordinates. The buttons are those down after the event: a press
  // includes its own button and a release leaves it out, so letting go of the right while the left
  // stays down passes LeftButton and RightButton.
  void Mouse(QPoint at, Qt::MouseButtons buttons, Qt::MouseButton button, QEvent::Type type) {
    const QPoint local = window.windowHandle()->mapFromGlobal(window.mapToGlobal(at));
    Wsi::handleMouseEvent<Wsi::SynchronousDelivery>(window.windowHandle(), local,
                                                    window.windowHandle()->mapToGlobal(local), buttons, button,
                                                    type);
  }
  QPoint OnTable() const { return table->geometry().center(); }
  QPoint OnBar() const {  // right of the menu's title, on the bar itself
    const QRect bar = window.menuBar()->geometry();
    return {bar.right() - 10, bar.center().y()};
  }
  // The passes of the event loop after Deliver let events still queued be handled before the test
  // reads the log.
  void GiveBack() {
    hold.Deliver();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  // Declared before the window, so it is destroyed after it: the bar and the table keep references
  // to it. The hold comes after the window for the same reason.
  std::vector<std::string> log;
  QMainWindow window;
  QWidget* table = nullptr;
  InputHold hold{window};
  bool pausing = false;
  int deliveries = 0;
};

const std::string KeyA = "table key " + std::to_string(Qt::Key_A);
const std::string KeyB = "table key " + std::to_string(Qt::Key_B);
const std::string KeyAlt = "table key " + std::to_string(Qt::Key_Alt);

TEST_F(InputHoldTest, InputAfterThePauseWaitsBehindTheInputHeldInIt) {
  Key(Qt::Key_A);
  EXPECT_EQ(log, std::vector{KeyA}) << "input outside a pause was held";
  log.clear();
  pausing = true;
  Key(Qt::Key_A);
  EXPECT_TRUE(log.empty());
  pausing = false;
  Key(Qt::Key_B);  // the pause is over, but the A held in it has not been given back yet
  EXPECT_TRUE(log.empty()) << "new input overtook the input held before it";
  GiveBack();
  EXPECT_EQ(log, (std::vector{KeyA, KeyB}));
  // Two keys came back but the count is one: delivered is called for the whole batch, not for each
  // event.
  EXPECT_EQ(deliveries, 1);
  EXPECT_TRUE(hold.IsEmpty());
}

TEST_F(InputHoldTest, TheAltKeyGoesThroughAPause) {
  pausing = true;
  Key(Qt::Key_A);
  Key(Qt::Key_Alt);
  EXPECT_EQ(log, std::vector{KeyAlt});
  pausing = false;
  GiveBack();
  // A was pressed first yet comes second, because Alt did not queue behind it. Alt appears once,
  // so it was not also kept for the give-back.
  EXPECT_EQ(log, (std::vector{KeyAlt, KeyA}));
}

TEST_F(InputHoldTest, ASecondButtonGoesWhereThePressOfTheFirstWent) {
  pausing = true;
  Mouse(OnTable(), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
  // The place of this press alone would let it through. The left button, already down on the table
  // and held, decides for it.
  Mouse(OnBar(), Qt::LeftButton | Qt::RightButton, Qt::RightButton, QEvent::MouseButtonPress);
  EXPECT_TRUE(log.empty()) << "the right button, pressed over the bar while the left held the table, went through";
  Mouse(OnBar(), Qt::LeftButton, Qt::RightButton, QEvent::MouseButtonRelease);
  Mouse(OnBar(), Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
  EXPECT_TRUE(log.empty());
  pausing = false;
  GiveBack();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "table press 1");

  // The second half swaps the places: the first press lands on the bar and passes, so the right
  // button pressed over the table must pass too, although the pause is on.
  log.clear();
  pausing = true;
  Mouse(OnBar(), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
  EXPECT_EQ(log, std::vector<std::string>{"bar press 1"}) << "a press on the menu bar was held";
  Mouse(OnTable(), Qt::LeftButton | Qt::RightButton, Qt::RightButton, QEvent::MouseButtonPress);
  Mouse(OnTable(), Qt::LeftButton, Qt::RightButton, QEvent::MouseButtonRelease);
  Mouse(OnTable(), Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
  EXPECT_TRUE(hold.IsEmpty()) << "the buttons pressed after one on the menu bar were held";
}

TEST_F(InputHoldTest, AnotherWindowsKeysGoThroughAPause) {
  Recording<QWidget> other("other", log);
  other.setFocusPolicy(Qt::StrongFocus);
  other.resize(100, 100);
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  other.activateWindow();
  other.setFocus();
  pausing = true;
  // Key() aims at the fixture's window, so this event is sent to the other window's handle
  // directly.
  Wsi::handleKeyEvent<Wsi::SynchronousDelivery>(other.windowHandle(), QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
  EXPECT_EQ(log, std::vector<std::string>{"other key " + std::to_string(Qt::Key_A)});
  EXPECT_TRUE(hold.IsEmpty());
}

TEST_F(InputHoldTest, AClickBesideAnOpenMenuClosesItDuringAPause) {
  QMenu menu;
  menu.addAction(QStringLiteral("Start"));
  menu.popup(window.mapToGlobal(QPoint(5, window.menuBar()->height() + 5)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  // Without an open popup the click below would be an ordinary press on the table, which a pause
  // holds, and the test would show nothing about menus.
  ASSERT_EQ(QApplication::activePopupWidget(), &menu);
  pausing = true;
  // In the window of 400 by 300 this is (390, 290), far from the menu opened near the top left
  // corner.
  const QPoint beside = {window.width() - 10, window.height() - 10};
  Mouse(beside, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
  Mouse(beside, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
  EXPECT_FALSE(menu.isVisible()) << "the click that closes the menu was held";
}

}  // namespace
}  // namespace ratoba
