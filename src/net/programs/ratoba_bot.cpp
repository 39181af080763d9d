// ratoba-bot: a headless player for tests. It creates a table (and prints its code), joins one
// by code, or returns to a seat by token, and plays simple answers. One line per notable thing
// on stdout: "code C", "seat S token T", "cards N", "hand over", "closed REASON", and, when the
// connection breaks without the table ending, "connection to the server lost" (exit 3).
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "net/bot_client.h"
#include "session/json.h"
#include "session/messages.h"

namespace {

constexpr const char* Usage =
    "usage: ratoba-bot --url ws://127.0.0.1:PORT (--create [--hands N] [--players N] [--joker] [--all-rules]\n"
    "                  | --join CODE | --token TOKEN) [--name NAME] [--delay MS] [--hostile N] [--leave-after MS]\n"
    "                  [--reconnect SECONDS]  (a broken connection is tried again with the token)\n";

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Sends n hostile messages: malformed JSON, unknown types, values out of range, oversized
// messages, binary frames, actions for turns and seats that are not its own, wrong codes.
void SendHostile(QWebSocket& socket, int n) {
  const std::string big(20000, 'x');
  for (int i = 0; i < n; ++i) {
    switch (i % 10) {
      case 0: socket.sendTextMessage(QStringLiteral("{")); break;
      case 1: socket.sendTextMessage(QStringLiteral("[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]")); break;
      case 2: socket.sendTextMessage(QStringLiteral("{\"type\":\"fly\"}")); break;
      case 3: socket.sendTextMessage(QStringLiteral("{\"type\":\"play\",\"turn\":-5,\"cards\":[99]}")); break;
      case 4: socket.sendTextMessage(QString::fromStdString("{\"type\":\"pass\",\"turn\":0,\"x\":\"" + big + "\"}")); break;
      case 5: socket.sendBinaryMessage(QByteArray(100, '\x01')); break;
      case 6: socket.sendTextMessage(QStringLiteral("{\"type\":\"pass\",\"turn\":3}")); break;
      case 7: socket.sendTextMessage(QStringLiteral("{\"type\":\"join\",\"protocol\":1,\"code\":\"AAAAAAAA\"}")); break;
      case 8: socket.sendTextMessage(QStringLiteral("{\"type\":\"continue\",\"turn\":1e300}")); break;
      default: socket.sendTextMessage(QString::fromUtf8("{\"type\":\"play\",\"turn\":1,\"cards\":[1,1]}\xff")); break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ratoba::net::BotOptions options;
  int hostile = -1, leaveAfter = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--url" && hasValue) options.url = QUrl(QString::fromLocal8Bit(argv[++i]));
    else if (arg == "--create") options.create = true;
    else if (arg == "--hands" && hasValue) options.settings.hands = std::atoi(argv[++i]);
    else if (arg == "--players" && hasValue) options.players = std::atoi(argv[++i]);
    else if (arg == "--joker") options.settings.joker = true;
    else if (arg == "--all-rules") options.settings.rules = ratoba::LocalRules::All();
    else if (arg == "--join" && hasValue) options.code = argv[++i];
    else if (arg == "--token" && hasValue) options.token = argv[++i];
    else if (arg == "--name" && hasValue) options.name = argv[++i];
    else if (arg == "--delay" && hasValue) options.delayMs = std::atoi(argv[++i]);
    else if (arg == "--reconnect" && hasValue) options.reconnectMs = std::atoi(argv[++i]) * 1000;
    else if (arg == "--hostile" && hasValue) hostile = std::atoi(argv[++i]);
    else if (arg == "--leave-after" && hasValue) leaveAfter = std::atoi(argv[++i]);
    else {
      std::fprintf(stderr, "ratoba-bot: bad argument '%s'\n%s", arg.c_str(), Usage);
      return 2;
    }
  }
  if (!options.url.isValid()) {
    std::fputs(Usage, stderr);
    return 2;
  }
  if (hostile >= 0) {  // no player at all: a connection that only sends what the server must refuse
    QWebSocket socket;
    int answers = 0;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString&) { ++answers; });
    QObject::connect(&socket, &QWebSocket::connected, [&] {
      SendHostile(socket, hostile);
      QTimer::singleShot(500, &app, [&] {
        Say("hostile sent " + std::to_string(hostile) + " answers " + std::to_string(answers));
        app.quit();
      });
    });
    QObject::connect(&socket, &QWebSocket::disconnected, [&] {
      Say("hostile dropped after " + std::to_string(answers) + " answers");
      app.quit();
    });
    socket.open(options.url);
    return app.exec();
  }
  ratoba::net::BotClient bot(options);
  int held = -1;
  QObject::connect(&bot, &ratoba::net::BotClient::created, [](const QString& code) { Say("code " + code.toStdString()); });
  QObject::connect(&bot, &ratoba::net::BotClient::welcomed, [&](int seat) {
    Say("seat " + std::to_string(seat) + " token " + bot.token());
    if (leaveAfter >= 0) QTimer::singleShot(leaveAfter, &bot, [&] { bot.Leave(); });
  });
  QObject::connect(&bot, &ratoba::net::BotClient::updated, [&](const QString& phase) {
    if (phase == QStringLiteral("play") && bot.cardsHeld() != held) {
      held = bot.cardsHeld();
      Say("cards " + std::to_string(held));
    }
  });
  int hands = 0;
  QObject::connect(&bot, &ratoba::net::BotClient::updated, [&] {
    for (; hands < bot.handsEnded(); ++hands) Say("hand over");
  });
  QObject::connect(&bot, &ratoba::net::BotClient::refused, [](const QString& code) { Say("refused " + code.toStdString()); });
  QObject::connect(&bot, &ratoba::net::BotClient::closed, [&](const QString& reason) {
    Say("closed " + reason.toStdString());
    app.exit(0);
  });
  QObject::connect(&bot, &ratoba::net::BotClient::lost, [&] {
    Say("connection to the server lost");
    app.exit(3);
  });
  bot.Open();
  return app.exec();
}
