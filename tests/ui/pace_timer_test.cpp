// The pacing timer on a clock the test moves, with handlers that pause in a local event loop as the
// table's pauses do: its ticks keep to the grid of its start, a beat that falls due during a handler
// is played once right after it, and nothing owed survives a stop or a restart.
#include "ui/pace_timer.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <QtTest/QTest>
#include <vector>

#include "qt_app_fixture.h"
#include "stepped_clock.h"
#include "ui/qt_table.h"

namespace ratoba {
namespace {

constexpr int Period = 300;

struct TickRun {
  qint64 start = 0;
  qint64 end = 0;
};

class PaceTimerTest : public QtAppTest {
 protected:
  // A handler of the window: it pauses, and the pacing timer knows it is running.
  void Handler(int pauseMs, const std::function<void()>& atItsEnd = {}) {
    pace.BeginHandler();
    table.Pause(pauseMs);
    if (atItsEnd) atItsEnd();
    pace.EndHandler();
  }
  // Each tick is recorded; the first pauses for pauseOfFirst.
  void RecordTicks(int pauseOfFirst) {
    pace.onTick = [this, pauseOfFirst] {
      TickRun run{clock.Now(), 0};
      if (ticks.empty()) table.Pause(pauseOfFirst);
      run.end = clock.Now();
      ticks.push_back(run);
    };
  }
  bool WaitForTicks(std::size_t count, int limitMs = 5000) {
    return clock.RunUntil([&] { return ticks.size() >= count; }, limitMs);
  }

  testing::SteppedClock clock;
  QtTable table{clock};
  PaceTimer pace{clock};
  std::vector<TickRun> ticks;
};

TEST_F(PaceTimerTest, TicksKeepToTheGridOfTheStart) {
  RecordTicks(0);
  const qint64 start = clock.Now();
  pace.Start(Period);
  ASSERT_TRUE(WaitForTicks(5));
  for (std::size_t k = 0; k < ticks.size(); ++k) EXPECT_EQ(ticks[k].start - start, Period * (k + 1)) << k;
}

TEST_F(PaceTimerTest, ABeatThatFellDueDuringATicksPausePlaysRightAfterItAndTheGridGoesOn) {
  RecordTicks(Period + 140);  // the beat at 2 × Period falls inside the first tick
  const qint64 start = clock.Now();
  pace.Start(Period);
  ASSERT_TRUE(WaitForTicks(3));
  EXPECT_GE(ticks[0].end - start, 2 * Period + 140);
  EXPECT_LE(ticks[1].start - ticks[0].end, 30) << "the tick owed waited for the next beat";
  EXPECT_EQ(ticks[2].start - start, 3 * Period) << "the beats drifted from the grid";
}

TEST_F(PaceTimerTest, BeatsDueDuringAnotherHandlerCollapseIntoOneTickAfterIt) {
  RecordTicks(0);
  const qint64 start = clock.Now();
  pace.Start(Period);
  Handler(2 * Period + 150);  // two beats fall due inside it
  EXPECT_TRUE(ticks.empty()) << "a tick ran inside the handler";
  ASSERT_TRUE(WaitForTicks(2));
  EXPECT_LE(ticks[0].start - (start + 2 * Period + 150), 30);
  EXPECT_EQ(ticks[1].start - start, 3 * Period) << "the missed beats ran twice, or the grid moved";
}

TEST_F(PaceTimerTest, NothingOwedRunsAfterAStopOrARestart) {
  RecordTicks(0);
  pace.Start(Period);
  Handler(Period + 150, [&] { pace.Stop(); });  // a beat fell due, then the handler stopped the timer
  EXPECT_FALSE(pace.IsRunning());
  clock.RunFor(3 * Period);
  EXPECT_TRUE(ticks.empty()) << "a tick ran after the timer was stopped";

  pace.Start(Period);
  qint64 restart = 0;
  Handler(Period + 150, [&] {
    pace.Start(Period);  // restarted: the next tick is a whole period away
    restart = clock.Now();
  });
  ASSERT_TRUE(WaitForTicks(1));
  EXPECT_EQ(ticks[0].start - restart, Period);

  // A beat owed at a handler's end waits for the event loop's gap; a stop made then drops it.
  Handler(2 * Period);
  pace.Stop();
  clock.RunFor(3 * Period);
  EXPECT_EQ(ticks.size(), 1u) << "a queued tick ran after the stop";
}

TEST_F(PaceTimerTest, TicksWaitWhileTheHoldIsOnAndOnePlaysWhenItIsReleased) {
  RecordTicks(0);
  bool held = true;
  pace.holding = [&] { return held; };
  const qint64 start = clock.Now();
  pace.Start(Period);
  clock.RunFor(4 * Period);
  EXPECT_TRUE(ticks.empty()) << "a tick ran while held";
  held = false;
  const qint64 released = clock.Now();
  pace.Release();
  ASSERT_TRUE(WaitForTicks(2));
  EXPECT_LE(ticks[0].start - released, 30);
  EXPECT_EQ((ticks[1].start - start) % Period, 0) << "the grid moved";
}

// A key that reaches the window system as the handler ends is read and delivered before the tick
// owed since the handler's pause: the tick waits for the event loop's passes that bring it in.
TEST_F(PaceTimerTest, InputQueuedAsAHandlerEndsIsHandledBeforeTheTickOwed) {
  class KeyCounter final : public QWidget {
   public:
    explicit KeyCounter(const std::vector<TickRun>& ticks) : ticks_(ticks) { setFocusPolicy(Qt::StrongFocus); }
    void keyPressEvent(QKeyEvent*) override { ticksBeforeKey = static_cast<int>(ticks_.size()); }
    int ticksBeforeKey = -1;

   private:
    const std::vector<TickRun>& ticks_;
  } window(ticks);
  window.resize(200, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  window.setFocus();
  RecordTicks(0);
  pace.Start(Period);
  Handler(Period + 50, [&] { testing::QueueKey(window.windowHandle(), Qt::Key_A); });
  ASSERT_TRUE(WaitForTicks(1));
  EXPECT_EQ(window.ticksBeforeKey, 0) << "the tick ran before the key queued at the handler's end";
}

// A restart between two beats moves the grid: the beat armed for the old period does not tick.
TEST_F(PaceTimerTest, ARestartBetweenBeatsDropsTheBeatArmedBeforeIt) {
  RecordTicks(0);
  pace.Start(Period);
  clock.RunFor(Period / 2);
  const qint64 restart = clock.Now();
  pace.Start(Period);
  ASSERT_TRUE(WaitForTicks(2));
  EXPECT_EQ(ticks[0].start - restart, Period) << "the beat of the first period ticked";
  EXPECT_EQ(ticks[1].start - restart, 2 * Period);
}

}  // namespace
}  // namespace ratoba
