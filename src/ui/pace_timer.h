// The table window's pacing timer: a tick every interval from its start, delivered only between
// handlers. However many ticks fall due while a handler runs (in its pauses or a modal window it
// opened), one runs as soon as that handler has ended. A periodic QTimer alone would lose it: it does
// not time out inside a nested event loop started from its own slot, and moves its next timeout on.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace ratoba {

class PaceTimer : public QObject {
 public:
  explicit PaceTimer(QObject* parent = nullptr);

  // Runs the tick's handler; it is itself a handler (BeginHandler and EndHandler are called around it).
  std::function<void()> onTick;

  // (Re)starts the period now: the first tick is a whole interval away, a tick still owed is dropped.
  void Start(int interval);
  void Stop();
  bool IsRunning() const { return running_; }
  int Interval() const { return interval_; }

  // Around every handler of the window; handlers may nest (a modal window's inside a pause's).
  void BeginHandler() { ++handlerDepth_; }
  void EndHandler();

 private:
  void OnTimeout();
  void RunTick();
  // Between handlers: waits for the next beat, or runs a tick that fell due meanwhile.
  void ArmNextTick();

  QTimer timer_;  // single-shot, armed for the next beat only while no handler runs
  QElapsedTimer clock_;
  bool running_ = false;
  int interval_ = 0;
  qint64 periodStart_ = 0;
  qint64 nextDue_ = 0;
  int handlerDepth_ = 0;
  bool tickQueued_ = false;
  int period_ = 0;  // counts (re)starts and stops, so that a queued tick of an earlier period is dropped
};

}  // namespace ratoba
