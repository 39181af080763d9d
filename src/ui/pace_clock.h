// The time the table's pauses and its pace timer run on, in milliseconds. The program runs on the
// steady clock of the machine; a test can run the window on a clock it moves itself.
#pragma once

#include <QObject>
#include <functional>

namespace ratoba {

class PaceClock {
 public:
  virtual ~PaceClock() = default;
  virtual qint64 Now() const = 0;
  // Calls wake through the event loop once Now() has reached at (never from inside this call, even
  // when at has passed); the call is dropped when context is destroyed first.
  virtual void WakeAt(qint64 at, QObject* context, std::function<void()> wake) = 0;
};

// The machine's steady clock, shared by every window of the program.
PaceClock& SteadyPaceClock();

}  // namespace ratoba
