// A clock the test moves: while it exists, a real 1 ms timer moves it on by one step, and whatever
// falls due is called through the event loop in the order of its time. Work done between two steps
// takes no time on it, so the window's pauses, beats and the test's own input keep the same order
// on a fast machine or a slow one. Input injected here goes through the window system's queue, as a
// real click or key does, so that the table's pauses hold it.
#pragma once

#include <qpa/qwindowsysteminterface.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <vector>

#include "ui/pace_clock.h"

namespace ratoba::testing {

class SteppedClock final : public QObject, public PaceClock {
 public:
  explicit SteppedClock(int stepMs = 10) : step_(stepMs) {
    driver_.setTimerType(Qt::PreciseTimer);
    connect(&driver_, &QTimer::timeout, this, [this] { Step(); });
    driver_.start(1);
  }
  qint64 Now() const override { return now_; }
  void WakeAt(qint64 at, QObject* context, std::function<void()> wake) override {
    wakes_.push_back({at, sequence_++, context, std::move(wake)});
    if (at <= now_) FireDue();
  }
  // Calls what once the clock has reached at.
  void At(qint64 at, std::function<void()> what) { WakeAt(at, this, std::move(what)); }

  // Lets the event loop run until done() holds or the clock has moved limitMs on (or 30 s have passed).
  template <class Condition>
  bool RunUntil(Condition done, qint64 limitMs) {
    const qint64 end = now_ + limitMs;
    QElapsedTimer real;
    real.start();
    while (!done() && now_ < end && real.elapsed() < 30000)
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
  }
  void RunFor(qint64 ms) {
    RunUntil([] { return false; }, ms);
  }

 private:
  struct Wake {
    qint64 at;
    long sequence;
    QPointer<QObject> context;
    std::function<void()> call;
  };
  void Step() {
    now_ += step_;
    FireDue();
  }
  void FireDue() {
    std::vector<Wake> due;
    auto notDue =
        std::stable_partition(wakes_.begin(), wakes_.end(), [this](const Wake& w) { return w.at > now_; });
    std::move(notDue, wakes_.end(), std::back_inserter(due));
    wakes_.erase(notDue, wakes_.end());
    std::sort(due.begin(), due.end(), [](const Wake& a, const Wake& b) {
      return a.at != b.at ? a.at < b.at : a.sequence < b.sequence;
    });
    for (Wake& w : due)
      if (w.context) QMetaObject::invokeMethod(w.context, std::move(w.call), Qt::QueuedConnection);
  }

  int step_;
  qint64 now_ = 0;
  long sequence_ = 0;
  std::vector<Wake> wakes_;
  QTimer driver_;
};

// A press and release of the left button at a point of the window, through the window system.
inline void QueueClick(QWindow* window, QPoint at) {
  using Wsi = QWindowSystemInterface;
  const QPointF local(at), global(window->mapToGlobal(at));
  Wsi::handleMouseEvent<Wsi::AsynchronousDelivery>(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                                   QEvent::MouseButtonPress);
  Wsi::handleMouseEvent<Wsi::AsynchronousDelivery>(window, local, global, Qt::NoButton, Qt::LeftButton,
                                                   QEvent::MouseButtonRelease);
}

// A key pressed and let go, with its modifiers held (they are pressed first, as on a keyboard).
inline void QueueKey(QWindow* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {}) {
  using Wsi = QWindowSystemInterface;
  if (modifiers & Qt::ControlModifier)
    Wsi::handleKeyEvent<Wsi::AsynchronousDelivery>(window, QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
  if (modifiers & Qt::AltModifier)
    Wsi::handleKeyEvent<Wsi::AsynchronousDelivery>(window, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
  Wsi::handleKeyEvent<Wsi::AsynchronousDelivery>(window, QEvent::KeyPress, key, modifiers, text);
  Wsi::handleKeyEvent<Wsi::AsynchronousDelivery>(window, QEvent::KeyRelease, key, modifiers, text);
  if (modifiers & Qt::AltModifier)
    Wsi::handleKeyEvent<Wsi::AsynchronousDelivery>(window, QEvent::KeyRelease, Qt::Key_Alt, modifiers);
  if (modifiers & Qt::ControlModifier)
    Wsi::handleKeyEvent<Wsi::AsynchronousDelivery>(window, QEvent::KeyRelease, Qt::Key_Control, modifiers);
}

// The close box of the window's frame.
inline void QueueCloseBox(QWindow* window) {
  QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(window);
}

}  // namespace ratoba::testing
