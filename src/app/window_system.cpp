/*
 * Holds Qt's messages while the application object is being built, so that a failed start can be
 * told in one line. The constructor points the shared Active state at the command line and
 * installs HoldMessage as Qt's handler. Ordinary messages queue in Active; a fatal one goes with
 * them to StartFailureLine, is printed and ends the process. If no fatal message comes, the
 * destructor puts the former handler back and replays the queue through it.
 */
#include "app/window_system.h"

#include <QDebug>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/texts.h"

namespace ratoba {
namespace {

// The quoted name after lead in the first message that holds it, or empty.
std::string QuotedAfter(const std::vector<std::string>& messages, std::string_view lead) {
  for (const std::string& message : messages) {
    const auto at = message.find(lead);
    if (at == std::string::npos) continue;
    const auto start = at + lead.size();
    const auto end = message.find('"', start);
    // A lead without a closing quote is passed over and the search goes on with the next message.
    if (end != std::string::npos) return message.substr(start, end - start);
  }
  return {};
}

// Qt's list of the platform plugins it has, without the closing full stop, or empty.
std::string InstalledPlatforms(const std::vector<std::string>& messages) {
  constexpr std::string_view lead = "Available platform plugins are: ";
  for (const std::string& message : messages) {
    const auto at = message.find(lead);
    if (at == std::string::npos) continue;
    std::string list = message.substr(at + lead.size());
    // Keeps the first line only; without a line break find gives npos and the whole rest stays.
    // "offscreen, xcb." becomes "offscreen, xcb".
    list = list.substr(0, list.find('\n'));
    if (!list.empty() && list.back() == '.') list.pop_back();
    return list;
  }
  return {};
}

// Unset and empty variables both come back as an empty string, since a std::string cannot be built
// from null.
std::string Value(const std::function<const char*(const char*)>& getenv, const char* name) {
  const char* value = getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

// The one start under way, whose messages the handler holds.
struct StartState {
  // Borrowed, not owned: the command line must outlive the WindowSystemStart, because a fatal
  // message reads it.
  const CommandLine* line = nullptr;
  std::vector<HeldMessage> held;
};
StartState Active;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    // The category is copied because the context belongs to the call in progress; a null one is
    // kept as empty and turned back into null by PassOn.
    Active.held.push_back({type, context.category != nullptr ? context.category : "", text});
    return;
  }
  // The fatal text goes last, so the searches see the messages in the order Qt sent them.
  std::vector<std::string> messages;
  for (const HeldMessage& message : Active.held) messages.push_back(message.text.toStdString());
  messages.push_back(text.toStdString());
  const std::string said =
      StartFailureLine(messages, *Active.line, [](const char* name) { return std::getenv(name); });
  std::fprintf(stderr, "%s\n", said.c_str());
  std::_Exit(1);  // inside Qt's constructor: nothing more of the program may run
}

void PassOn(const HeldMessage& message) {
  const QMessageLogger logger(nullptr, 0, nullptr,
                              message.category.empty() ? nullptr : message.category.c_str());
  switch (message.type) {
    case QtDebugMsg:
      logger.debug().noquote() << message.text;
      break;
    case QtInfoMsg:
      logger.info().noquote() << message.text;
      break;
    case QtCriticalMsg:
      logger.critical().noquote() << message.text;
      break;
    // Warnings land here; a fatal message is never held, so it cannot reach this switch.
    default:
      logger.warning().noquote() << message.text;
      break;
  }
}

}  // namespace

std::string StartFailureLine(const std::vector<std::string>& messages, const CommandLine& line,
                             const std::function<const char*(const char*)>& getenv) {
  const std::string failed = QuotedAfter(messages, "Could not load the Qt platform plugin \"");
  // A prefix test, so "wayland-egl" counts too. With WAYLAND_DISPLAY unset or empty, the line
  // names wayland-0, the client library's default.
  if (failed.rfind("wayland", 0) == 0) {
    const std::string name = Value(getenv, "WAYLAND_DISPLAY");
    return texts::CannotOpenDisplay("Wayland", name.empty() ? "wayland-0" : name);
  }
  if (failed == "xcb")
    return texts::CannotOpenDisplay("X11", line.displayNamed ? line.display : Value(getenv, "DISPLAY"));
  if (!failed.empty()) return texts::PlatformDidNotStart(failed);
  const std::string missing = QuotedAfter(messages, "Could not find the Qt platform plugin \"");
  if (!missing.empty()) return texts::NoSuchPlatform(missing, InstalledPlatforms(messages));
  return std::string(texts::WindowSystemDidNotStart);
}

WindowSystemStart::WindowSystemStart(const CommandLine& line) {
  // Active must be filled before the handler goes in, or a fatal message would meet a null command
  // line.
  Active = StartState{&line, {}};
  previous_ = qInstallMessageHandler(HoldMessage);
}

WindowSystemStart::~WindowSystemStart() {
  // Restored first, since replaying with HoldMessage still installed would only queue the messages
  // again.
  qInstallMessageHandler(previous_);
  std::vector<HeldMessage> held;
  held.swap(Active.held);
  Active = StartState{};
  for (const HeldMessage& message : held) PassOn(message);
}

}  // namespace ratoba
