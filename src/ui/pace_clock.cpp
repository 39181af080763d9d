/*
 * Counts milliseconds with a QElapsedTimer that starts when SteadyPaceClock is first called, and
 * wakes callers through one-shot Qt timers.
 */
#include "ui/pace_clock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace ratoba {

namespace {

class SteadyClock final : public PaceClock {
 public:
  SteadyClock() { clock_.start(); }
  qint64 Now() const override { return clock_.elapsed(); }
  void WakeAt(qint64 at, QObject* context, std::function<void()> wake) override {
    // A time already past waits 0 ms, which still goes through the event loop.
    const qint64 wait = std::max<qint64>(at - Now(), 0);
    QTimer::singleShot(static_cast<int>(wait), Qt::PreciseTimer, context, std::move(wake));
  }

 private:
  QElapsedTimer clock_;
};

}  // namespace

PaceClock& SteadyPaceClock() {
  static SteadyClock clock;
  return clock;
}

}  // namespace ratoba
