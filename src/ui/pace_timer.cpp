#include "ui/pace_timer.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

namespace ratoba {

namespace {
// Input held during a handler is read from the window system in one pass of the event loop and
// delivered in the next, and the pass that ran the handler still holds it; a third makes sure.
constexpr int GapPasses = 3;
}  // namespace

PaceTimer::PaceTimer(PaceClock& clock, QObject* parent) : QObject(parent), clock_(clock) {}

void PaceTimer::Start(int interval) {
  running_ = true;
  ++period_;
  armed_ = false;
  tickDue_ = false;
  interval_ = std::max(interval, 1);
  periodStart_ = clock_.Now();
  nextBeat_ = periodStart_ + interval_;
  ArmBeat();
}

void PaceTimer::Stop() {
  running_ = false;
  ++period_;
  armed_ = false;
  tickDue_ = false;
}

void PaceTimer::EndHandler() {
  if (--handlerDepth_ > 0) return;
  OpenGap();
  ArmBeat();
}

// One wake for the next beat; a beat that passes during a handler only marks the tick as due.
void PaceTimer::ArmBeat() {
  if (!running_ || armed_ || tickDue_) return;
  armed_ = true;
  clock_.WakeAt(nextBeat_, this, [this, period = period_] {
    if (period != period_) return;  // stopped or restarted meanwhile
    armed_ = false;
    OnBeat();
  });
}

void PaceTimer::OnBeat() {
  tickDue_ = true;
  TryTick();
}

void PaceTimer::OpenGap() {
  gapPasses_ = GapPasses;
  PostGapPass();
}

void PaceTimer::PostGapPass() {
  if (gapPosted_) return;
  gapPosted_ = true;
  QTimer::singleShot(0, this, [this] { PassGap(); });
}

void PaceTimer::PassGap() {
  gapPosted_ = false;
  if (--gapPasses_ > 0) {
    PostGapPass();
    return;
  }
  TryTick();
}

void PaceTimer::TryTick() {
  if (!running_ || !tickDue_ || handlerDepth_ > 0 || gapPasses_ > 0 || (holding && holding())) return;
  RunTick();
}

void PaceTimer::RunTick() {
  tickDue_ = false;
  // The next beat of the grid after now: beats that passed meanwhile are not owed twice.
  const qint64 now = std::max(clock_.Now(), nextBeat_);
  nextBeat_ = periodStart_ + interval_ * ((now - periodStart_) / interval_ + 1);
  BeginHandler();
  if (onTick) onTick();
  EndHandler();
}

}  // namespace ratoba
