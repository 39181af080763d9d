// Qt ends the program with an abort and a hint to reinstall it when no window system starts: a
// display that does not answer, or no platform plugin of the name asked for. While a
// WindowSystemStart lives (around the construction of the QApplication), Qt's messages are held
// back; on that failure the program says in one line what could not be opened and exits with 1.
// When it ends, the messages held go on to Qt's output as they would have without it.
#pragma once

#include <QtGlobal>
#include <functional>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace ratoba {

// The line that says why the window system did not start, from Qt's messages up to the failure and
// the command line and environment that chose the display (getenv answers null when unset).
std::string StartFailureLine(const std::vector<std::string>& messages, const CommandLine& line,
                             const std::function<const char*(const char*)>& getenv);

class WindowSystemStart {
 public:
  explicit WindowSystemStart(const CommandLine& line);
  ~WindowSystemStart();
  WindowSystemStart(const WindowSystemStart&) = delete;
  WindowSystemStart& operator=(const WindowSystemStart&) = delete;

 private:
  QtMessageHandler previous_;
};

}  // namespace ratoba
