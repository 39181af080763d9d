// The tables' WebSocket server (Qt Network and Qt WebSockets, no widgets): it reads every
// message where it enters, seats the players, hands their actions to their table and sends each
// seat what its table tells it. Each table runs on its own thread; the server's thread only
// reads, routes and writes.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <QWebSocketServer>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "session/attempt_limiter.h"
#include "session/messages.h"
#include "session/table_session.h"

class QWebSocket;

namespace ratoba::net {

struct ServerLimits {
  int joinTimeoutMs = 10000;   // a connection without a valid join is closed after this
  int idleMs = 16000;          // a connection silent this long is closed: found within 20 s, pings and sweeps included
  int pingMs = 5000;           // every connection is pinged this often
  int graceMs = 15000;         // a lost seat waits this long before the computer plays it
  int maxUnreadable = 100;     // unreadable messages in a row before the connection is closed
};

struct ServerOptions {
  QHostAddress address = QHostAddress::LocalHost;
  quint16 port = 47420;  // 0: any free port
  int maxTables = 100;
  bool allowCreate = true;  // clients may create tables (ratoba-server); else only CreateTable
  bool log = false;         // one line per table event to stderr
  ServerLimits limits;
};

class TableServer final : public QObject {
  Q_OBJECT

 public:
  explicit TableServer(const ServerOptions& options, QObject* parent = nullptr);
  ~TableServer() override;

  bool Listen(QString& error);
  quint16 port() const;
  int tableCount() const { return static_cast<int>(tables_.size()); }
  // Takes no new table or player; every table finishes its hand; finished() follows.
  void Shutdown();

 signals:
  void finished();

 private:
  struct Table;
  struct Client {
    QWebSocket* socket = nullptr;
    std::string address;
    int table = -1;
    ratoba::Seat seat = -1;
    qint64 connectedAt = 0, lastHeard = 0;
    int unreadable = 0;
  };
  class Outbox;

  void Accept();
  void Read(QWebSocket* socket, const QString& text);
  void Joined(Client& client, const session::ClientMessage& message);
  void Create(Client& client, const session::ClientMessage& message);
  void Bind(Client& client, Table& table, const session::TableSession::Seated& seated);
  void Lost(QWebSocket* socket);
  void Sweep();
  void Deliver(int table, ratoba::Seat seat, const QString& message);
  void Ended(int table);
  void Fail(Client& client, session::Refusal refusal, bool close);
  void Log(const std::string& line) const;

  ServerOptions options_;
  QWebSocketServer server_;
  QTimer sweep_;
  qint64 lastPing_ = 0;
  bool closing_ = false;
  int nextTable_ = 1;
  std::map<int, std::unique_ptr<Table>> tables_;
  std::unordered_map<std::string, int> codes_, tokens_;
  std::unordered_map<QWebSocket*, Client> clients_;
  session::AttemptLimiter attempts_;
};

}  // namespace ratoba::net
