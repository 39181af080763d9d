// The tables' server over the loopback: what it refuses at the door and after, the limits on
// connections, and whole tables of bot clients playing while one client sends nothing but hostility.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QWebSocket>
#include <functional>
#include <memory>
#include <vector>

#include "net/bot_client.h"
#include "net/table_server.h"
#include "session/json.h"

namespace ratoba::net {
namespace {

// Runs the event loop until the condition holds or the time is up.
bool RunUntil(const std::function<bool()>& done, int ms = 10000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // The condition is asked once more after the loop, so something that came true in the last slice
  // of events counts even if the time ran out meanwhile.
  return done();
}

// A raw client: it keeps every text message and whether the server closed it.
struct RawClient {
  // The handlers are connected before the socket opens, so no early message is missed. The wait
  // for the connection is not checked here: a client that failed to connect shows up later as a
  // missing answer.
  explicit RawClient(quint16 port) {
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
      // The bytes get a name because the string_view handed to ReadJson points into them and must
      // not outlive them.
      const QByteArray utf8 = text.toUtf8();
      if (auto json = session::ReadJson(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), 16))
        received.push_back(std::move(*json));
    });
    QObject::connect(&socket, &QWebSocket::disconnected, [this] { closed = true; });
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(port)));
    RunUntil([this] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000);
  }
  void Send(const std::string& text) { socket.sendTextMessage(QString::fromStdString(text)); }
  // The code of the next error or refusal after those already read.
  std::string NextCode() {
    // The member read counts the codes already handed out, so calls return them one by one in
    // order of arrival: with read at 2 and three codes in, codes[2] is returned and read becomes
    // 3. On a timeout read stays put, and a late code goes to the next call.
    RunUntil([this] { return Codes().size() > read; }, 5000);
    const std::vector<std::string> codes = Codes();
    return codes.size() > read ? codes[read++] : "none";
  }
  // Rebuilt from the received messages at each call. A refusal without a code still takes a place,
  // as an empty string, so the positions that NextCode counts by hold.
  std::vector<std::string> Codes() const {
    std::vector<std::string> codes;
    for (const session::JsonValue& message : received)
      if (message.StringOf("type") == "error" || message.StringOf("type") == "refused")
        codes.push_back(message.StringOf("code").value_or(""));
    return codes;
  }
  // The newest message of that type, or null. The pointer leads into the received vector, so it is
  // good only until the event loop runs again and another message is added.
  const session::JsonValue* Last(const std::string& type) const {
    for (auto it = received.rbegin(); it != received.rend(); ++it)
      if (it->StringOf("type") == type) return &*it;
    return nullptr;
  }
  QWebSocket socket;
  std::vector<session::JsonValue> received;
  std::size_t read = 0;
  bool closed = false;
};

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServerOptions options;
    // Port 0 lets the system choose a free one; the clients learn it from server->port().
    options.port = 0;
    // The limits are copied here, so a derived fixture has to change them before it calls this
    // SetUp.
    options.limits = limits;
    server = std::make_unique<TableServer>(options);
    QString error;
    ASSERT_TRUE(server->Listen(error)) << error.toStdString();
  }
  QUrl Url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(server->port())); }
  // The name is pasted into the JSON unescaped, so a caller may pass JSON escapes in it. Returns
  // an empty string when no table was created in time.
  std::string CreateTable(RawClient& host, const std::string& name = "host") {
    host.Send(R"({"type":"create","protocol":1,"name":")" + name + R"(","settings":{"hands":1}})");
    RunUntil([&] { return host.Last("created") != nullptr; });
    return host.Last("created") ? host.Last("created")->StringOf("code").value_or("") : "";
  }

  ServerLimits limits;
  std::unique_ptr<TableServer> server;
};

TEST_F(ServerTest, RefusesWhatCannotBeReadAndActionsBeforeAJoin) {
  RawClient client(server->port());
  struct Case {
    std::string text, code;
  };
  // One connection takes all the cases in turn, so each also shows that the refusal before it left
  // the connection open. A turn of -1 is refused for its value although the client has not joined;
  // the well-formed pass gets as far as the join check.
  const Case cases[] = {
      {"{", "bad_json"},
      {"[]", "bad_json"},
      {R"({"type":"fly"})", "unknown_type"},
      {R"({"type":"play","turn":-1,"cards":[1]})", "bad_value"},
      {R"({"type":"pass","turn":0,"x":")" + std::string(20000, 'x') + "\"}", "too_large"},
      {R"({"type":"pass","turn":0})", "not_joined"},
  };
  for (const Case& c : cases) {
    // Cut to 60 characters, or a failure would print the 20,000 of the oversized case.
    SCOPED_TRACE(c.text.substr(0, 60));
    client.Send(c.text);
    EXPECT_EQ(client.NextCode(), c.code);
  }
  client.socket.sendBinaryMessage(QByteArray(10, 'x'));
  EXPECT_EQ(client.NextCode(), "bad_json");
  EXPECT_FALSE(client.closed);  // refused, not dropped
  client.Send(R"({"type":"join","protocol":2,"code":"ACDEFGHJ"})");
  EXPECT_EQ(client.NextCode(), "bad_protocol");
  EXPECT_TRUE(RunUntil([&] { return client.closed; }));
}

TEST_F(ServerTest, NamesAreCleanedAndAJoinedClientCannotJoinAgain) {
  RawClient host(server->port());
  // The doubled backslash sends a JSON escape for a control character: fourteen letters and that
  // character go in, and the first ten letters are expected back.
  const std::string code = CreateTable(host, "abcdefghijklmn\\u0007");
  ASSERT_EQ(code.size(), 8u);
  ASSERT_TRUE(RunUntil([&] { return host.Last("update") != nullptr; }));
  const session::JsonValue& seat0 = host.Last("update")->Find("view")->Find("seats")->items()[0];
  EXPECT_EQ(seat0.StringOf("name"), "abcdefghij");
  host.Send(R"({"type":"join","protocol":1,"code":")" + code + "\"}");
  EXPECT_EQ(host.NextCode(), "already_joined");
}

TEST_F(ServerTest, FiveWrongCodesMakeTheAddressWait) {
  RawClient host(server->port());
  const std::string code = CreateTable(host);
  // Each guess uses a fresh connection, so the count has to be kept by address and outlast the
  // connection that failed.
  for (int attempt = 0; attempt < 5; ++attempt) {
    RawClient guess(server->port());
    guess.Send(R"({"type":"join","protocol":1,"code":"XXXXXXXX"})");
    EXPECT_EQ(guess.NextCode(), "bad_code");
    EXPECT_TRUE(RunUntil([&] { return guess.closed; }));
  }
  // Now even the right code is refused from this address.
  RawClient right(server->port());
  right.Send(R"({"type":"join","protocol":1,"code":")" + code + "\"}");
  EXPECT_EQ(right.NextCode(), "too_many_attempts");
}

class ShortLimitsTest : public ServerTest {
 protected:
  void SetUp() override {
    limits.joinTimeoutMs = 300;
    limits.idleMs = 600;
    limits.pingMs = 100;
    ServerTest::SetUp();
  }
};

TEST_F(ShortLimitsTest, ClosesAConnectionWithoutJoinAndFindsAnIdleOne) {
  RawClient silent(server->port());
  QElapsedTimer timer;
  timer.start();
  ASSERT_TRUE(RunUntil([&] { return silent.closed; }, 3000));
  // The timer starts after the connection is up, when part of the 300 ms may be gone, hence the
  // lower bound of 250.
  EXPECT_GE(timer.elapsed(), 250);
  // A joined peer that answers no ping (a bare TCP connection after the handshake) is found idle.
  RawClient host(server->port());
  const std::string code = CreateTable(host);
  QTcpSocket bare;
  bare.connectToHost(QHostAddress::LocalHost, server->port());
  ASSERT_TRUE(bare.waitForConnected(2000));
  bare.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
             "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  // The event loop has to turn here, because the server under test runs in this same process and
  // answers from it.
  ASSERT_TRUE(RunUntil([&] { return bare.bytesAvailable() > 0; }, 2000));  // the handshake's answer
  bare.readAll();
  // One masked text frame: the join, then silence.
  const QByteArray join = QByteArray::fromStdString(R"({"type":"join","protocol":1,"code":")" + code + "\"}");
  QByteArray frame;
  // 0x81 is a final text frame; the second byte is the mask bit and the length, which fits there
  // up to 125. The join with an eight-character code is 46 bytes, giving 0xAE.
  frame.append(char(0x81)).append(char(0x80 | join.size()));
  const char mask[4] = {1, 2, 3, 4};
  frame.append(mask, 4);
  // Client frames must be masked: each byte is XORed with the four mask bytes in rotation, so the
  // opening brace, 0x7B, goes out as 0x7A.
  for (int i = 0; i < join.size(); ++i) frame.append(char(join[i] ^ mask[i % 4]));
  bare.write(frame);
  bool bareClosed = false;
  QObject::connect(&bare, &QTcpSocket::disconnected, [&] { bareClosed = true; });
  timer.restart();
  ASSERT_TRUE(RunUntil([&] { return bareClosed; }, 5000));
  // The bound also tells the two limits apart: had the join not been taken, the 300 ms join limit
  // would have closed the connection before 400.
  EXPECT_GE(timer.elapsed(), 400);
  // The host's seat went on: he was never idle, he answered every ping.
  EXPECT_FALSE(host.closed);
}

// Tables of four bot clients play to their end while one client sends 10,000 hostile messages.
TEST_F(ServerTest, TablesPlayOnWhileOneClientSendsTenThousandHostileMessages) {
  constexpr int Tables = 3;
  std::vector<std::unique_ptr<BotClient>> bots;
  int closedGameOver = 0;
  for (int t = 0; t < Tables; ++t) {
    BotOptions host;
    host.url = Url();
    host.create = true;
    host.players = 4;
    host.settings.hands = 2;
    host.settings.joker = true;
    host.settings.rules = LocalRules::All();
    bots.push_back(std::make_unique<BotClient>(host));
    BotClient* hostBot = bots.back().get();
    // The guests can be made only once the code is known, so they are added from the signal.
    // Growing the vector moves the unique_ptrs and not the bots, so hostBot and the connections
    // stay valid.
    QObject::connect(hostBot, &BotClient::created, [&, this](const QString& code) {
      for (int g = 0; g < 3; ++g) {
        BotOptions guest;
        guest.url = Url();
        guest.code = code.toStdString();
        bots.push_back(std::make_unique<BotClient>(guest));
        QObject::connect(bots.back().get(), &BotClient::closed, [&](const QString& reason) {
          closedGameOver += reason == QStringLiteral("game_over");
        });
        bots.back()->Open();
      }
    });
    QObject::connect(hostBot, &BotClient::closed, [&](const QString& reason) {
      closedGameOver += reason == QStringLiteral("game_over");
    });
    hostBot->Open();
  }
  RawClient hostile(server->port());
  const std::string big(17000, 'y');
  const std::string hostileMessages[] = {
      "{", R"({"type":"fly"})", R"({"type":"pass","turn":-3})", "{\"type\":\"pass\",\"x\":\"" + big + "\"}",
      R"({"type":"play","turn":1,"cards":[0,99]})", R"({"type":"start"})", std::string(40, '['),
      R"({"type":"continue","turn":1e999})", "\xff\xfe", R"({"type":"join","protocol":1,"code":"AAAAAAAA","x":{"y":{"z":[[[[[[[[1]]]]]]]]}}})",
  };
  // Each of the ten messages goes out a thousand times. Events are handled after every 500, so the
  // server gets them in bursts between the bots' own traffic.
  for (int i = 0; i < 10000; ++i) {
    hostile.Send(hostileMessages[i % 10]);
    if (i % 500 == 0) QCoreApplication::processEvents();
  }
  // Three tables of four bots make twelve closings, and each must give game_over as its reason; a
  // bot dropped for another reason leaves the count short.
  EXPECT_TRUE(RunUntil([&] { return closedGameOver == Tables * 4; }, 60000)) << closedGameOver;
  EXPECT_EQ(server->tableCount(), 0);
  EXPECT_GT(hostile.Codes().size(), 100u);  // it was answered, and dropped at worst, never the server
}

TEST_F(ServerTest, ShutdownLetsEveryTableFinishItsHand) {
  std::vector<std::unique_ptr<BotClient>> bots;
  QString reason;
  BotOptions host;
  host.url = Url();
  host.create = true;
  host.settings.hands = 0;  // until the host stops: only the shutdown ends it
  bots.push_back(std::make_unique<BotClient>(host));
  QObject::connect(bots[0].get(), &BotClient::closed, [&](const QString& r) { reason = r; });
  int ended = 0;
  QObject::connect(bots[0].get(), &BotClient::updated, [&] { ended = bots[0]->handsEnded(); });
  bots[0]->Open();
  // Waiting for one finished hand makes sure that the shutdown meets a game under way.
  ASSERT_TRUE(RunUntil([&] { return ended >= 1; }));
  bool finished = false;
  // Connected before Shutdown is called, so the signal is caught even if it comes during that
  // call.
  QObject::connect(server.get(), &TableServer::finished, [&] { finished = true; });
  server->Shutdown();
  ASSERT_TRUE(RunUntil([&] { return finished; }, 20000));
  EXPECT_EQ(reason, QStringLiteral("ended"));
  EXPECT_GE(bots[0]->handsEnded(), ended);
}

}  // namespace
}  // namespace ratoba::net
