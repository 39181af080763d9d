/*
 * Connects websockets to seats at tables and carries messages both ways. Read handles client text
 * on the server's thread: a connection without a table goes to Joined or Create, a seated one to
 * its table's session. Sessions reply through Outbox, whose queued calls bring the work back to
 * the server's thread, so the maps of clients, tables, codes and tokens need no lock. A seating is
 * recorded twice, in the client and in the table's sockets, and both must change together. After
 * Shutdown, finished is emitted once no table is left.
 */
#include "net/table_server.h"

#include <QDateTime>
#include <QWebSocket>
#include <cstdio>
#include <vector>

#include "session/json.h"
#include "session/secrets.h"

namespace ratoba::net {

using session::ClientMessage;
using session::MessageType;
using session::Refusal;

namespace {

constexpr qint64 MaxFrameBytes = qint64{64} * 1024;  // larger frames are refused by the socket itself

qint64 NowMs() { return QDateTime::currentMSecsSinceEpoch(); }

std::string ErrorText(Refusal refusal) {
  session::JsonWriter out;
  out.BeginObject().Text("type", "error").Text("code", session::RefusalCode(refusal));
  out.Text("reason", session::RefusalReason(refusal)).EndObject();
  return out.Take();
}

}  // namespace

// A table's messages reach the server's thread in the order they were sent.
class TableServer::Outbox final : public session::Outbox {
 public:
  Outbox(TableServer& server, int table, std::string code) : server_(server), table_(table), code_(std::move(code)) {}
  // The text is made a QString here, on the table's thread, and a whole update to every seat
  // travels as one event: the server's thread only writes.
  void Send(ratoba::Seat seat, std::string message) override {
    // The server is the context object of the queued call, so Qt discards calls still waiting when
    // it is destroyed and the captured pointer is not used after that.
    QMetaObject::invokeMethod(
        &server_,
        [server = &server_, table = table_, seat, text = QString::fromStdString(message)] { server->Deliver(table, seat, text); },
        Qt::QueuedConnection);
  }
  void SendEach(std::vector<std::pair<ratoba::Seat, std::string>> messages) override {
    std::vector<std::pair<ratoba::Seat, QString>> texts;
    texts.reserve(messages.size());
    for (auto& [seat, message] : messages) texts.emplace_back(seat, QString::fromStdString(message));
    QMetaObject::invokeMethod(
        &server_,
        [server = &server_, table = table_, texts = std::move(texts)] {
          for (const auto& [seat, text] : texts) server->Deliver(table, seat, text);
        },
        Qt::QueuedConnection);
  }
  // Calls the server directly instead of queueing: Log only reads options_ and prints the line.
  void Log(const std::string& line) override { server_.Log("table " + code_ + ": " + line); }
  void Ended() override {
    // Must be queued. TableServer::Ended destroys the session and joins its thread, which that
    // thread cannot do to itself. Queued, it also runs after the messages the table sent before
    // it.
    QMetaObject::invokeMethod(&server_, [server = &server_, table = table_] { server->Ended(table); },
                              Qt::QueuedConnection);
  }

 private:
  TableServer& server_;
  // A number and not a pointer, so a message still queued when the table is gone finds nothing in
  // Deliver and is dropped.
  int table_;
  std::string code_;
};

struct TableServer::Table {
  std::string code;
  std::unique_ptr<Outbox> outbox;
  // Declared after outbox so that it is destroyed first: the session holds a reference to the
  // outbox.
  std::unique_ptr<session::TableSession> session;
  // Indexed by seat, null where no connection is bound. The sockets are not owned here.
  std::array<QWebSocket*, MaxSeats> sockets{};
};

TableServer::TableServer(const ServerOptions& options, QObject* parent)
    : QObject(parent), options_(options), server_(QStringLiteral("ratoba"), QWebSocketServer::NonSecureMode) {
  server_.setMaxPendingConnections(1024);
  connect(&server_, &QWebSocketServer::newConnection, this, &TableServer::Accept);
  const int limits[] = {options_.limits.joinTimeoutMs, options_.limits.idleMs, options_.limits.pingMs};
  // A fifth of the shortest limit, but at least 20 ms. Limits of 10000, 60000 and 20000 give a
  // sweep every 2000 ms, so a client is caught roughly 2 seconds late at most; a shortest limit of
  // 50 would give 10 and is raised to 20.
  sweep_.setInterval(std::max(20, *std::min_element(std::begin(limits), std::end(limits)) / 5));
  connect(&sweep_, &QTimer::timeout, this, &TableServer::Sweep);
  sweep_.start();
}

TableServer::~TableServer() {
  for (auto& [socket, client] : clients_) {
    // Comes before abort(), whose disconnected signal would otherwise run Lost and erase from
    // clients_ during this loop.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
  }
  tables_.clear();  // each table's session ends its thread
}

bool TableServer::Listen(QString& error) {
  if (server_.listen(options_.address, options_.port)) return true;
  error = server_.errorString();
  return false;
}

quint16 TableServer::port() const { return server_.serverPort(); }

void TableServer::Log(const std::string& line) const {
  if (options_.log) std::fprintf(stderr, "ratoba-server: %s\n", line.c_str());
}

void TableServer::Accept() {
  while (QWebSocket* socket = server_.nextPendingConnection()) {
    socket->setMaxAllowedIncomingFrameSize(MaxFrameBytes);
    socket->setMaxAllowedIncomingMessageSize(MaxFrameBytes);
    Client& client = clients_[socket];
    client.socket = socket;
    client.address = socket->peerAddress().toString().toStdString();
    client.connectedAt = client.lastHeard = NowMs();
    // The handlers capture the socket and look the client up again, because its entry may be gone
    // by the time they run.
    connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString& text) { Read(socket, text); });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket](const QByteArray&) {
      if (auto found = clients_.find(socket); found != clients_.end()) Fail(found->second, Refusal::BadJson, false);
    });
    // A player who sends nothing but whose socket answers pings is not taken for idle.
    connect(socket, &QWebSocket::pong, this, [this, socket] {
      if (auto found = clients_.find(socket); found != clients_.end()) found->second.lastHeard = NowMs();
    });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { Lost(socket); });
  }
}

void TableServer::Fail(Client& client, Refusal refusal, bool close) {
  client.socket->sendTextMessage(QString::fromStdString(ErrorText(refusal)));
  // close() may run Lost before it returns and erase the client, so callers must not touch client
  // after a closing Fail.
  if (close) client.socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
}

void TableServer::Read(QWebSocket* socket, const QString& text) {
  const auto found = clients_.find(socket);
  if (found == clients_.end()) return;
  Client& client = found->second;
  client.lastHeard = NowMs();
  const QByteArray utf8 = text.toUtf8();
  const auto read = session::ReadClientMessage(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  if (const auto* failure = std::get_if<session::ReadFailure>(&read)) {
    // Counts unreadable messages in a row. With a limit of 5, four get only an error and the fifth
    // also closes the connection; a readable one in between starts the count again.
    Fail(client, failure->refusal, ++client.unreadable >= options_.limits.maxUnreadable);
    return;
  }
  client.unreadable = 0;
  const ClientMessage& message = std::get<ClientMessage>(read);
  const bool first = message.type == MessageType::Join || message.type == MessageType::Create;
  if (client.table < 0) {
    if (!first) return Fail(client, Refusal::NotJoined, false);
    if (message.protocol != session::ProtocolVersion) return Fail(client, Refusal::BadProtocol, true);
    // Checked only for connections without a table, so seated players can go on with their hand
    // during a shutdown.
    if (closing_) return Fail(client, Refusal::Closing, true);
    if (message.type == MessageType::Join) return Joined(client, message);
    return Create(client, message);
  }
  if (first) return Fail(client, Refusal::AlreadyJoined, false);
  const auto table = tables_.find(client.table);
  if (table == tables_.end()) return;
  table->second->session->Act(client.seat, message);
  if (message.type == MessageType::Leave) {
    // The seat is released before the socket closes, so Lost finds no table and does not report a
    // disconnection on top of the leave.
    table->second->sockets[client.seat] = nullptr;
    client.table = -1;
    socket->close();
  }
}

// Needs client.table to be set already, as the token is filed under it. If the seat still has
// another connection, for example when a player returns from a second device, that one is detached
// first, so its closing does not mark the seat as disconnected.
void TableServer::Bind(Client& client, Table& table, const session::TableSession::Seated& seated) {
  if (QWebSocket* old = table.sockets[seated.seat]; old != nullptr && old != client.socket) {
    if (auto previous = clients_.find(old); previous != clients_.end()) previous->second.table = -1;
    old->close();
  }
  table.sockets[seated.seat] = client.socket;
  client.seat = seated.seat;
  tokens_[seated.token] = client.table;
}

void TableServer::Joined(Client& client, const ClientMessage& message) {
  const auto now = session::AttemptLimiter::Clock::now();
  if (attempts_.Blocked(client.address, now)) return Fail(client, Refusal::TooManyAttempts, true);
  if (!message.token.empty()) {
    const auto known = tokens_.find(message.token);
    const auto table = known != tokens_.end() ? tables_.find(known->second) : tables_.end();
    const session::TableSession::Seated seated =
        table != tables_.end() ? table->second->session->Return(message.token) : session::TableSession::Seated{};
    // An unknown token, one whose table is gone and one the session turns down all end here, count
    // as a failed attempt and get the same reply.
    if (seated.seat < 0) {
      attempts_.Failed(client.address, now);
      return Fail(client, Refusal::BadToken, true);
    }
    client.table = table->first;
    Bind(client, *table->second, seated);
    Log("table " + table->second->code + ": a player returns to seat " + std::to_string(seated.seat));
    return;
  }
  const auto code = codes_.find(message.code);
  if (code == codes_.end() || !session::SameSecret(message.code, code->first)) {
    attempts_.Failed(client.address, now);
    return Fail(client, Refusal::BadCode, true);
  }
  // Create enters a code together with its table and Ended removes both, so at() finds the table.
  Table& table = *tables_.at(code->second);
  const session::TableSession::Seated seated = table.session->Join(message.name, false);
  // The code was right, so a refusal by the session is not counted as a failed attempt.
  if (seated.seat < 0) return Fail(client, seated.refusal, true);
  client.table = code->second;
  Bind(client, table, seated);
}

void TableServer::Create(Client& client, const ClientMessage& message) {
  if (!options_.allowCreate) return Fail(client, Refusal::NotHost, true);
  if (tableCount() >= options_.maxTables) return Fail(client, Refusal::TooManyTables, true);
  std::string code = session::NewInvitationCode();
  while (codes_.count(code) != 0) code = session::NewInvitationCode();
  const int id = nextTable_++;
  auto table = std::make_unique<Table>();
  table->code = code;
  table->outbox = std::make_unique<Outbox>(*this, id, code);
  session::SessionConfig config;
  config.settings = message.settings;
  config.seed = session::NewTableSeed();
  config.graceMs = options_.limits.graceMs;
  table->session = std::make_unique<session::TableSession>(config, *table->outbox);
  // Stays valid after the move below, which hands over the pointer and leaves the Table where it
  // is.
  Table& made = *table;
  tables_[id] = std::move(table);
  codes_[code] = id;
  Log("table " + code + ": created");
  session::JsonWriter out;
  out.BeginObject().Text("type", "created").Text("code", code).EndObject();
  // Written directly, while the session's own messages wait in the event queue, so the client
  // learns the code before anything else from the table.
  client.socket->sendTextMessage(QString::fromStdString(out.Take()));
  client.table = id;
  Bind(client, made, made.session->Join(message.name, true));
  made.session->Start();
}

void TableServer::Lost(QWebSocket* socket) {
  const auto found = clients_.find(socket);
  if (found == clients_.end()) return;
  // A copy, because erasing the entry would leave a reference dangling while table and seat are
  // still needed.
  const Client client = found->second;
  clients_.erase(found);
  // Deleted later because this runs inside a signal of the same socket.
  socket->deleteLater();
  const auto table = tables_.find(client.table);
  // A seat that now belongs to a newer connection is left alone; only the loss of its current
  // socket is reported to the session.
  if (table == tables_.end() || table->second->sockets[client.seat] != socket) return;
  table->second->sockets[client.seat] = nullptr;
  table->second->session->Disconnected(client.seat);
}

void TableServer::Sweep() {
  const qint64 now = NowMs();
  // Sweeps come more often than pings are due, so the time of the last round is kept.
  const bool ping = now - lastPing_ >= options_.limits.pingMs;
  if (ping) lastPing_ = now;
  // Closing a socket may drop its client at once (disconnected() runs Lost), so the sockets to
  // close are gathered first.
  std::vector<QWebSocket*> unjoined, idle;
  for (auto& [socket, client] : clients_) {
    // Measured from the connection and not from the last message, so sending other messages does
    // not extend the time to join.
    if (client.table < 0 && now - client.connectedAt > options_.limits.joinTimeoutMs)
      unjoined.push_back(socket);
    else if (now - client.lastHeard > options_.limits.idleMs)
      idle.push_back(socket);
    else if (ping)
      socket->ping();
  }
  for (QWebSocket* socket : unjoined) socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("no join"));
  // A silent peer may never answer a closing handshake, so abort() does not wait for one.
  for (QWebSocket* socket : idle) socket->abort();  // disconnected() follows and frees the seat
  attempts_.Forget(session::AttemptLimiter::Clock::now());
}

void TableServer::Deliver(int table, ratoba::Seat seat, const QString& message) {
  const auto found = tables_.find(table);
  if (found == tables_.end() || seat < 0 || seat >= MaxSeats) return;
  // With no socket at the seat the message is dropped, not stored.
  if (QWebSocket* socket = found->second->sockets[seat]) socket->sendTextMessage(message);
}

void TableServer::Ended(int table) {
  const auto found = tables_.find(table);
  if (found == tables_.end()) return;
  // Taken out of the maps before the sockets close, so a Lost run by close() finds no table and
  // does not call into the ending session.
  std::unique_ptr<Table> ended = std::move(found->second);
  tables_.erase(found);
  codes_.erase(ended->code);
  // Tokens lead to tables but not back, so all are searched for this table's.
  for (auto it = tokens_.begin(); it != tokens_.end();) it = it->second == table ? tokens_.erase(it) : std::next(it);
  for (QWebSocket* socket : ended->sockets) {
    if (socket == nullptr) continue;
    if (auto client = clients_.find(socket); client != clients_.end()) client->second.table = -1;
    socket->close();
  }
  ended.reset();  // its thread has ended its work; joined here
  if (closing_ && tables_.empty()) emit finished();
}

void TableServer::Shutdown() {
  closing_ = true;
  // Stops new connections only; the open ones stay so that hands can be finished.
  server_.close();
  Log("shutting down: " + std::to_string(tables_.size()) + " tables finish their hands");
  if (tables_.empty()) {
    // Queued so that finished is emitted after Shutdown has returned, as it is when tables still
    // have to end.
    QMetaObject::invokeMethod(this, &TableServer::finished, Qt::QueuedConnection);
    return;
  }
  // Each table reports back later through the queued Ended, so tables_ does not change during this
  // loop.
  for (auto& [id, table] : tables_) table->session->Close(true);
}

}  // namespace ratoba::net
