// The table window's pacing timer: a tick at every beat of its period, counted from its start, and
// delivered only between handlers. However many beats fall due while a handler runs (in its pauses
// or in a modal window it opened), one tick runs after that handler has ended; and it runs only once
// the event loop has had its passes to deliver the input that waited for the handler, so a click,
// a key, a menu or the close box made during a run of ticks is handled at the next gap. While a hold
// is on (a menu of the window is open, or input held during a handler has not all been given back)
// the ticks wait as well.
#pragma once

#include <QObject>
#include <functional>

#include "ui/pace_clock.h"

namespace ratoba {

class PaceTimer : public QObject {
 public:
  explicit PaceTimer(PaceClock& clock = SteadyPaceClock(), QObject* parent = nullptr);

  // Runs the tick's handler; it is itself a handler (BeginHandler and EndHandler are called around it).
  std::function<void()> onTick;
  // True while the ticks must wait; Release() when it has become false.
  std::function<bool()> holding;

  // (Re)starts the period now: the first tick is a whole interval away, a tick still owed is dropped.
  void Start(int interval);
  void Stop();
  bool IsRunning() const { return running_; }
  int Interval() const { return interval_; }

  // Around every handler of the window; handlers may nest (a modal window's inside a pause's).
  void BeginHandler() { ++handlerDepth_; }
  void EndHandler();
  bool InHandler() const { return handlerDepth_ > 0; }
  // The hold has ended: a tick that fell due meanwhile runs after the gap.
  void Release() { OpenGap(); }

 private:
  void ArmBeat();
  void OnBeat();
  void OpenGap();
  void PostGapPass();  // one pass of the event loop, unless one is posted already
  void PassGap();
  void TryTick();
  void RunTick();

  PaceClock& clock_;
  bool running_ = false;
  int interval_ = 0;
  qint64 periodStart_ = 0;
  qint64 nextBeat_ = 0;
  int period_ = 0;      // counts (re)starts and stops: a wake armed in an earlier period is dropped
  bool armed_ = false;  // a wake is armed for the next beat of this period
  bool tickDue_ = false;
  int handlerDepth_ = 0;
  int gapPasses_ = 0;  // passes of the event loop still to run before a tick may
  bool gapPosted_ = false;
};

}  // namespace ratoba
