// A headless client for tests and the load bench: it creates or joins a table (or returns to its
// seat with a token) and answers its seat's questions as session::BotAnswer does, optionally
// after a pause. It keeps the round trip of each action: from sending it to the update that
// shows the table past it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QUrl>
#include <QWebSocket>
#include <functional>
#include <string>
#include <vector>

#include "session/messages.h"

namespace ratoba::net {

struct BotOptions {
  QUrl url;
  std::string name = "bot";
  bool create = false;
  session::TableSettings settings;  // when creating
  int players = 1;                  // when creating: start once this many players are seated
  std::string code;                 // when joining
  std::string token;                // when returning
  int delayMs = 0;                  // pause before each answer
  int reconnectMs = 0;              // a broken connection is tried again with the token for this long
};

class BotClient final : public QObject {
  Q_OBJECT

 public:
  explicit BotClient(const BotOptions& options, QObject* parent = nullptr);
  void Open();
  void Leave();

  ratoba::Seat seat() const { return seat_; }
  const std::string& token() const { return token_; }
  const std::string& code() const { return code_; }
  int cardsHeld() const { return cardsHeld_; }
  int handsEnded() const { return handsEnded_; }
  const std::vector<double>& roundTripsMs() const { return roundTrips_; }

 signals:
  void created(const QString& code);
  void welcomed(int seat);
  void updated(const QString& phase);
  void refused(const QString& code);
  void closed(const QString& reason);  // the table is over
  void lost();                          // the connection broke without the table saying it is over

 private:
  void Received(const QString& text);
  void Answer(const session::ClientMessage& answer);
  void Send(const std::string& text);
  void Broken();
  QElapsedTimer brokenFor_;

  BotOptions options_;
  QWebSocket socket_;
  ratoba::Seat seat_ = -1;
  std::string token_, code_;
  long long answered_ = -1;  // the last turn answered
  bool waitingForUpdate_ = false;
  QElapsedTimer sent_;
  std::vector<double> roundTrips_;
  int cardsHeld_ = 0, handsEnded_ = 0;
  bool over_ = false;
};

}  // namespace ratoba::net
