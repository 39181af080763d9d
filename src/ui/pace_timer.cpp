#include "ui/pace_timer.h"

#include <algorithm>

namespace ratoba {

PaceTimer::PaceTimer(QObject* parent) : QObject(parent) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { OnTimeout(); });
  clock_.start();
}

void PaceTimer::Start(int interval) {
  running_ = true;
  ++period_;
  interval_ = std::max(interval, 1);
  periodStart_ = clock_.elapsed();
  nextDue_ = periodStart_ + interval_;
  timer_.start(interval_);
}

void PaceTimer::Stop() {
  running_ = false;
  ++period_;
  timer_.stop();
}

void PaceTimer::EndHandler() {
  if (--handlerDepth_ == 0) ArmNextTick();
}

// A timeout inside a handler only means the tick is due; the handler's end runs it.
void PaceTimer::OnTimeout() {
  if (handlerDepth_ == 0) RunTick();
}

void PaceTimer::RunTick() {
  // The beat this tick stands for (a timeout may come a hair before it), and the next one after it.
  const qint64 beat = std::max(clock_.elapsed(), nextDue_);
  nextDue_ = periodStart_ + interval_ * ((beat - periodStart_) / interval_ + 1);
  BeginHandler();
  if (onTick) onTick();
  EndHandler();
}

void PaceTimer::ArmNextTick() {
  if (!running_ || tickQueued_ || timer_.isActive()) return;
  const qint64 wait = nextDue_ - clock_.elapsed();
  if (wait > 0) {
    timer_.start(static_cast<int>(wait));
    return;
  }
  // Due while the handler ran: now, though through the event loop, so that the player's keys and
  // clicks that waited for the handler (Stop, say) come first.
  tickQueued_ = true;
  QTimer::singleShot(0, this, [this, period = period_] {
    tickQueued_ = false;
    if (period != period_) return;      // stopped or restarted meanwhile: not due
    if (handlerDepth_ == 0) RunTick();  // else the running handler's end runs it
  });
}

}  // namespace ratoba
