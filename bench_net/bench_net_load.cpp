// The server under load: 500 tables of four bot clients each over the loopback, no pauses. The
// server runs as its own process (ratoba-server beside this program); the clients run here on four
// threads. Reported: actions per second, the round trip of an action (from sending it to the update
// past it) at the median and the 99th percentile, and the server's memory per table.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/bot_client.h"

namespace {

// Both numbers shape the load: the tables are shared out evenly over the threads, and every table
// plays this many hands before its game is over.
constexpr int ClientThreads = 4, HandsPerTable = 3;
// RATOBA_BENCH_TABLES sets another number of tables (a multiple of four), to try the bench small.
const int Tables = [] {
  // Rounding down to a multiple of the thread count lets each thread take an equal share with no
  // table left over: "10" gives 10 / 4 * 4 = 8. Values under 4, and text atoi reads as 0, fall
  // back to 500.
  const char* set = std::getenv("RATOBA_BENCH_TABLES");
  return set != nullptr && std::atoi(set) >= ClientThreads ? std::atoi(set) / ClientThreads * ClientThreads : 500;
}();

// Reads the process's status word by word until the resident-set line and takes the number after
// its key, in kB. Gives 0 when the process is gone or has no such line.
long ResidentKb(qint64 pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  long value = 0;
  while (status >> key)
    if (key == "VmRSS:" && status >> value) return value;
  return 0;
}

// Lifts the soft limit on open files to the hard one. Each client needs a socket, 2000 at the
// default 500 tables, which is more than a common soft limit of 1024.
void RaiseFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

// Shared by the client threads and the measuring thread. The counters are atomic because they are
// polled during the run; the round trips are appended under the mutex and read without it only
// once the threads have ended.
struct Tally {
  std::atomic<int> welcomed = 0, closed = 0, lost = 0;
  std::mutex mutex;
  std::vector<double> roundTrips;
};

// The bots of one thread: hosts that create tables and the guests that join them.
class Players final : public QObject {
 public:
  // Makes no bots yet: they must be created on the thread this object is moved to, which happens
  // in Begin.
  Players(QUrl url, int tables, Tally& tally) : url_(std::move(url)), tables_(tables), tally_(tally) {}
  // Runs on the group's own thread. Guests can't join before the server has given the table its
  // code, so each host's created signal opens its three guests, which fills the four places.
  void Begin() {
    for (int t = 0; t < tables_; ++t) {
      ratoba::net::BotOptions host;
      host.url = url_;
      host.create = true;
      host.players = 4;
      host.settings.hands = HandsPerTable;
      host.settings.joker = true;
      ratoba::net::BotClient* bot = Add(host);
      connect(bot, &ratoba::net::BotClient::created, this, [this](const QString& code) {
        for (int g = 0; g < 3; ++g) {
          ratoba::net::BotOptions guest;
          guest.url = url_;
          guest.code = code.toStdString();
          Add(guest)->Open();
        }
      });
      bot->Open();
    }
  }
  // Has to run on the group's thread, since the bots are destroyed here and belong to it. Bots
  // still playing at the deadline are dropped too, with the round trips they have so far.
  void Collect() {
    std::lock_guard lock(tally_.mutex);
    for (const auto& bot : bots_)
      tally_.roundTrips.insert(tally_.roundTrips.end(), bot->roundTripsMs().begin(), bot->roundTripsMs().end());
    bots_.clear();
  }

 private:
  // Connects the counters but leaves Open to the caller, so no signal can come before its handler.
  // The vector owns the bots through pointers, so the returned pointer stays good as the vector
  // grows, until Collect.
  ratoba::net::BotClient* Add(const ratoba::net::BotOptions& options) {
    bots_.push_back(std::make_unique<ratoba::net::BotClient>(options));
    ratoba::net::BotClient* bot = bots_.back().get();
    connect(bot, &ratoba::net::BotClient::welcomed, this, [this] { ++tally_.welcomed; });
    connect(bot, &ratoba::net::BotClient::closed, this, [this] { ++tally_.closed; });
    connect(bot, &ratoba::net::BotClient::lost, this, [this] { ++tally_.lost; });
    return bot;
  }
  QUrl url_;
  int tables_;
  Tally& tally_;
  std::vector<std::unique_ptr<ratoba::net::BotClient>> bots_;
};

// Swaps the last part of this program's own path: /opt/b/bench gives /opt/b/ratoba-server.
// readlink writes no terminator, so its length bounds the string; if it fails, the bare name is
// left, to be looked up in PATH.
std::string ServerProgram() {
  char path[4096] = {};
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  std::string self(path, length > 0 ? static_cast<std::size_t>(length) : 0);
  return self.substr(0, self.rfind('/') + 1) + "ratoba-server";
}

void FiveHundredTables(benchmark::State& state) {
  for (auto _ : state) {
    // A free port of the loopback, taken and let go; the server's log goes nowhere (it is not read).
    quint16 port = 0;
    {
      QTcpServer probe;
      if (probe.listen(QHostAddress::LocalHost, 0)) port = probe.serverPort();
    }
    QProcess server;
    server.setProgram(QString::fromStdString(ServerProgram()));
    server.setArguments({"--port", QString::number(port), "--max-tables", QString::number(Tables + 10)});
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    server.start();
    bool up = false;
    // A refused connection fails at once, so the sleep sets the pace; with the full wait each
    // time, the attempts last about 15 seconds.
    for (int attempt = 0; attempt < 100 && !up; ++attempt) {
      QTcpSocket knock;
      knock.connectToHost(QHostAddress::LocalHost, port);
      up = knock.waitForConnected(100);
      if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!up) {
      state.SkipWithError("ratoba-server did not start");
      return;
    }
    // Taken before any table exists, so that subtracting it leaves what the tables added.
    const long baseKb = ResidentKb(server.processId());
    QUrl url(QStringLiteral("ws://127.0.0.1:%1/").arg(port));
    if (const char* other = std::getenv("RATOBA_BENCH_URL")) url = QUrl(QString::fromLocal8Bit(other));  // a server of one's own
    Tally tally;
    std::vector<std::unique_ptr<QThread>> threads;
    std::vector<Players*> players;
    const auto started = std::chrono::steady_clock::now();
    for (int t = 0; t < ClientThreads; ++t) {
      threads.push_back(std::make_unique<QThread>());
      auto* group = new Players(url, Tables / ClientThreads, tally);
      group->moveToThread(threads.back().get());
      players.push_back(group);
      threads.back()->start();
      // The group already lives on the other thread, so the call is queued and runs when that
      // thread's event loop starts.
      QMetaObject::invokeMethod(group, [group] { group->Begin(); });
    }
    long peakKb = 0;
    const auto deadline = started + std::chrono::seconds(180);
    // Ends when every client has closed or been lost, or after 180 seconds, so a stuck client
    // can't hang the bench.
    while (tally.closed + tally.lost < Tables * 4 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      // Sampled only once every client is in; if that never happens, the peak stays 0 and so does
      // kb_per_table.
      if (tally.welcomed == Tables * 4) peakKb = std::max(peakKb, ResidentKb(server.processId()));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    for (std::size_t t = 0; t < threads.size(); ++t) {
      // Blocks until the round trips are in the tally, which needs the thread's event loop still
      // running, so it comes before quit.
      QMetaObject::invokeMethod(players[t], [group = players[t]] { group->Collect(); }, Qt::BlockingQueuedConnection);
      QMetaObject::invokeMethod(players[t], [group = players[t]] { group->deleteLater(); });
      threads[t]->quit();
      threads[t]->wait();
    }
    server.terminate();
    server.waitForFinished(30000);
    std::vector<double>& trips = tally.roundTrips;
    std::sort(trips.begin(), trips.end());
    // Truncates to an index in the sorted times: of 200 trips, 0.99 * 199 = 197.01 picks index
    // 197.
    const auto at = [&](double q) { return trips.empty() ? 0.0 : trips[static_cast<std::size_t>(q * (trips.size() - 1))]; };
    state.counters["tables"] = Tables;
    state.counters["clients_closed"] = tally.closed.load();
    state.counters["clients_lost"] = tally.lost.load();
    state.counters["actions"] = static_cast<double>(trips.size());
    state.counters["actions_per_s"] = static_cast<double>(trips.size()) / seconds;
    state.counters["rtt_median_ms"] = at(0.5);
    state.counters["rtt_p99_ms"] = at(0.99);
    state.counters["kb_per_table"] = peakKb > 0 ? static_cast<double>(peakKb - baseKb) / Tables : 0.0;
    // Covers the clients' run only, without the server's start and stop.
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(FiveHundredTables)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  // Comes before the server is started, as a child process inherits the limit.
  RaiseFileLimit();
  qputenv("QT_NO_GLIB", "1");  // the clients' threads as the server's: Qt's own event dispatcher
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
