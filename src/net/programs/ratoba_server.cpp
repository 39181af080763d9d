// ratoba-server: hosts tables for players over the network, without a display.
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "net/table_server.h"

namespace {

constexpr const char* Usage =
    "usage: ratoba-server [--port N] [--listen ADDRESS] [--max-tables N]\n"
    "  --port N        the port to listen on (default 47420; 0 picks a free one)\n"
    "  --listen ADDR   the address to listen on (default 127.0.0.1, the loopback)\n"
    "  --max-tables N  the most tables held at once (default 100)\n"
    "Logs one line per table event to stderr; SIGTERM lets every table finish its hand, then ends.\n";

// The signal handler writes to end 1 and the event loop reads from end 0.
int signalPipe[2] = {-1, -1};

// A signal handler may call only async-signal-safe functions. write() is one, so the handler just
// passes a byte on and the shutdown itself runs in the event loop.
void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
}

// The whole text must be a number within low and high: "80x" fails because end stops at the x, and
// an empty text because end never moves. A number too large for long is clamped by strtol and then
// fails the range check.
bool ParseCount(const char* text, long low, long high, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return end != text && *end == 0 && value >= low && value <= high;
}

}  // namespace

int main(int argc, char** argv) {
  ratoba::net::ServerOptions options;
  options.log = true;
  for (int i = 1; i < argc; ++i) {
    // A copy of the flag, so the error below names it even after ++i has moved on to a bad value.
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    long value = 0;
    if (arg == "--help" || arg == "-h") {
      std::fputs(Usage, stdout);
      return 0;
    } else if (arg == "--port" && hasValue && ParseCount(argv[++i], 0, 65535, value)) {
      options.port = static_cast<quint16>(value);
    } else if (arg == "--max-tables" && hasValue && ParseCount(argv[++i], 1, 100000, value)) {
      options.maxTables = static_cast<int>(value);
    } else if (arg == "--listen" && hasValue && options.address.setAddress(QString::fromLocal8Bit(argv[++i]))) {
    } else {
      std::fprintf(stderr, "ratoba-server: bad argument '%s'\n%s", arg.c_str(), Usage);
      return 2;
    }
  }
  // Qt's own event dispatcher, not GLib's: GLib's keeps the socket notifiers in a list it walks at
  // every change, which costs most of the server's time with thousands of connections.
  qputenv("QT_NO_GLIB", "1");
  // The event dispatcher is picked while this object is built, so the variable must be set before
  // it.
  QCoreApplication app(argc, argv);
  // Made before the handlers are installed, since they write to it.
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return 1;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  // Without this, writing to a connection the peer has closed could end the whole process; now the
  // write just fails.
  std::signal(SIGPIPE, SIG_IGN);

  ratoba::net::TableServer server(options);
  QString error;
  if (!server.Listen(error)) {
    std::fprintf(stderr, "ratoba-server: cannot listen on %s port %u: %s\n",
                 options.address.toString().toLocal8Bit().constData(), options.port, error.toLocal8Bit().constData());
    return 1;
  }
  // Prints server.port() because options.port is still 0 when the system picked the port.
  std::fprintf(stderr, "ratoba-server: listening on %s port %u\n", options.address.toString().toLocal8Bit().constData(),
               server.port());
  QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
  QObject::connect(&notifier, &QSocketNotifier::activated, &server, [&] {
    char byte = 0;
    [[maybe_unused]] const ssize_t got = read(signalPipe[0], &byte, 1);
    // Later signals only leave bytes unread, so Shutdown runs once.
    notifier.setEnabled(false);
    server.Shutdown();
  });
  QObject::connect(&server, &ratoba::net::TableServer::finished, &app, &QCoreApplication::quit);
  const int code = app.exec();
  std::fputs("ratoba-server: closed\n", stderr);
  return code;
}
