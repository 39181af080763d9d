// Centring a window that the window manager frames after it was shown.
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include "dialog_harness.h"
#include "ui/widget_text.h"

namespace ratoba {
namespace {

using testing::IsCentredOnScreen;

void LetEventsRun(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

class CentringTest : public testing::DialogTest {};

TEST_F(CentringTest, AWindowFramedOffCentreAfterShowingIsCentredAgainOnceAndThenLeftAlone) {
  QWidget window;
  window.resize(300, 200);
  window.show();
  CentreOnScreenWithFrame(window);
  LetEventsRun(100);
  ASSERT_TRUE(IsCentredOnScreen(window));
  // What a window manager's frame does: the client area stays, the frame's top stands 20 px above it.
  const QPoint framedAt = window.frameGeometry().topLeft() - QPoint(0, 20);
  window.move(framedAt);
  LetEventsRun(500);
  EXPECT_TRUE(IsCentredOnScreen(window)) << window.frameGeometry().y();
  // Once the window has settled, a move is the player's own.
  LetEventsRun(1500);
  window.move(10, 10);
  LetEventsRun(200);
  EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(10, 10));
}

}  // namespace
}  // namespace ratoba
