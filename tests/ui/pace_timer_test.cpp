// The pacing timer with handlers that pause in a local event loop, as the table's pauses do. Times are
// measured from a handler's end, and the margins are a large part of a period, so a slow machine only
// makes the handlers longer.
#include "ui/pace_timer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <vector>

#include "qt_app_fixture.h"
#include "ui/qt_table.h"

namespace ratoba {
namespace {

constexpr int Period = 400;
constexpr int LongPause = 440;  // longer than a period: the next beat falls due inside it

struct TickRun {
  qint64 start = 0;
  qint64 end = 0;
};

class PaceTimerTest : public QtAppTest {
 protected:
  PaceTimerTest() { clock.start(); }
  // A handler of the window: it pauses, and the pacing timer knows it is running.
  void Handler(int pauseMs) {
    pace.BeginHandler();
    table.Pause(pauseMs);
    pace.EndHandler();
  }
  // Lets the event loop run until `count` ticks have run (limitMs at most).
  void WaitForTicks(std::size_t count, int limitMs = 5000) {
    QElapsedTimer limit;
    limit.start();
    while (ticks.size() < count && limit.elapsed() < limitMs) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
  }
  void RecordTicks(int pauseOfFirst) {
    pace.onTick = [this, pauseOfFirst] {
      TickRun run{clock.elapsed(), 0};
      if (ticks.empty()) table.Pause(pauseOfFirst);
      run.end = clock.elapsed();
      ticks.push_back(run);
    };
  }

  QtTable table;
  PaceTimer pace;
  QElapsedTimer clock;
  std::vector<TickRun> ticks;
};

TEST_F(PaceTimerTest, ATickThatFellDueDuringATicksPausesRunsRightAfterIt) {
  RecordTicks(LongPause);
  pace.Start(Period);
  WaitForTicks(3);
  ASSERT_GE(ticks.size(), 3u);
  EXPECT_GE(ticks[0].end - ticks[0].start, LongPause);
  // The beat at 2 × Period fell inside the first tick's pause: it runs at once, not at 3 × Period.
  EXPECT_LT(ticks[1].start - ticks[0].end, Period / 2) << "the tick waited for the next beat";
  // Then the beats go on as before: the third tick at 3 × Period, not a period after the second.
  EXPECT_GT(ticks[2].start - ticks[1].end, Period / 4);
  EXPECT_LT(ticks[2].start - ticks[0].start, 2 * Period + Period / 2);
}

TEST_F(PaceTimerTest, TicksDueDuringAnotherHandlerCollapseIntoOneRightAfterIt) {
  RecordTicks(0);
  pace.Start(Period);
  Handler(2 * Period + Period / 2);  // two beats fall due inside it
  const qint64 handlerEnd = clock.elapsed();
  EXPECT_TRUE(ticks.empty()) << "a tick ran inside the handler";
  WaitForTicks(1);
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_LT(ticks[0].start - handlerEnd, Period / 4);
  WaitForTicks(2);
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_GT(ticks[1].start - ticks[0].end, Period / 4) << "the missed beats ran twice";
}

TEST_F(PaceTimerTest, AHandlerThatRestartsOrStopsTheTimerOwesNoTick) {
  RecordTicks(0);
  pace.Start(Period);
  pace.BeginHandler();
  table.Pause(Period + Period / 2);
  pace.Start(Period);  // restarted: the next tick is a whole period away
  const qint64 restart = clock.elapsed();
  pace.EndHandler();
  WaitForTicks(1);
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_GE(ticks[0].start - restart, Period - Period / 4);

  pace.BeginHandler();
  table.Pause(Period + Period / 2);
  pace.Stop();
  pace.EndHandler();
  EXPECT_FALSE(pace.IsRunning());
  WaitForTicks(2, 3 * Period);
  EXPECT_EQ(ticks.size(), 1u);
}

}  // namespace
}  // namespace ratoba
