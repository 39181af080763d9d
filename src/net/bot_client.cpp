/*
 * Plays one seat over a websocket. Each time the socket connects, a create or join message built
 * from options_ goes out. Each text that comes back is handled by its type: the welcome stores
 * seat and token, and an update is counted, announced by signal and answered with what
 * session::BotAnswer proposes. After a break, Broken reopens the socket with the stored token, so
 * the same connect handler asks for the old seat. Updates that come before a welcome are ignored,
 * as seat_ is still -1.
 */
#include "net/bot_client.h"

#include <QTimer>

#include "session/bot_player.h"
#include "session/json.h"

namespace ratoba::net {

BotClient::BotClient(const BotOptions& options, QObject* parent) : QObject(parent), options_(options) {
  connect(&socket_, &QWebSocket::connected, this, [this] {
    session::ClientMessage first;
    first.type = options_.create ? session::MessageType::Create : session::MessageType::Join;
    first.protocol = session::ProtocolVersion;
    first.name = options_.name;
    first.code = options_.code;
    first.token = options_.token;
    first.settings = options_.settings;
    Send(session::ClientMessageText(first));
  });
  connect(&socket_, &QWebSocket::textMessageReceived, this, &BotClient::Received);
  connect(&socket_, &QWebSocket::disconnected, this, &BotClient::Broken);
}

void BotClient::Open() { socket_.open(options_.url); }

// A connection that broke before the table ended: given up at once, or tried again with the seat's
// token every half second until the time for it has run out.
void BotClient::Broken() {
  if (over_) return;
  if (options_.reconnectMs <= 0 || token_.empty()) {
    emit lost();
    return;
  }
  // Runs from the first break, not from the latest try, until a welcome resets it. With
  // reconnectMs at 3000, failed tries go on until more than 3000 ms have passed since that first
  // break.
  if (!brokenFor_.isValid()) brokenFor_.start();
  if (brokenFor_.elapsed() > options_.reconnectMs) {
    emit lost();
    return;
  }
  // The connect handler builds its message from options_, so without this a bot that had created
  // its table would create another on its return.
  options_.create = false;
  options_.token = token_;
  QTimer::singleShot(500, this, [this] { socket_.open(options_.url); });
}

void BotClient::Leave() {
  session::ClientMessage leave;
  leave.type = session::MessageType::Leave;
  Send(session::ClientMessageText(leave));
}

void BotClient::Send(const std::string& text) { socket_.sendTextMessage(QString::fromStdString(text)); }

void BotClient::Received(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  const std::optional<session::JsonValue> message =
      session::ReadJson(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), 16);
  if (!message) return;
  const std::string type = message->StringOf("type").value_or("");
  if (type == "created") {
    code_ = message->StringOf("code").value_or("");
    emit created(QString::fromStdString(code_));
  } else if (type == "welcome") {
    seat_ = static_cast<ratoba::Seat>(message->IntegerIn("seat", 0, MaxSeats - 1).value_or(-1));
    token_ = message->StringOf("token").value_or("");
    brokenFor_.invalidate();
    answered_ = -1;  // the seat's question stands anew after a return
    emit welcomed(seat_);
  } else if (type == "refused" || type == "error") {
    emit refused(QString::fromStdString(message->StringOf("code").value_or("")));
  } else if (type == "closed") {
    over_ = true;
    emit closed(QString::fromStdString(message->StringOf("reason").value_or("")));
    socket_.close();
  } else if (type == "update" && seat_ >= 0) {
    const long long turn = message->IntegerIn("turn", 0, 1LL << 50).value_or(0);
    // After an answer to turn 7, another update for turn 7 leaves the clock running and one for
    // turn 8 stops it; 2500000 ns are kept as 2.5 ms.
    if (waitingForUpdate_ && turn > answered_) {
      roundTrips_.push_back(static_cast<double>(sent_.nsecsElapsed()) / 1e6);
      waitingForUpdate_ = false;
    }
    const session::JsonValue* view = message->Find("view");
    if (const session::JsonValue* cards = view != nullptr ? view->Find("cards") : nullptr)
      cardsHeld_ = static_cast<int>(cards->items().size());
    if (const session::JsonValue* events = message->Find("events"))
      for (const session::JsonValue& event : events->items())
        if (event.StringOf("e") == "end") ++handsEnded_;
    // Emitted after the counts above are set, since slots read cardsHeld() and handsEnded().
    emit updated(QString::fromStdString(view != nullptr ? view->StringOf("phase").value_or("") : ""));
    const std::optional<session::ClientMessage> answer = session::BotAnswer(*message, seat_, options_.players);
    if (!answer || answer->turn <= answered_) return;
    // Marked before the pause, so a second update for the same turn does not schedule a second
    // answer.
    answered_ = answer->turn;
    if (options_.delayMs > 0)
      QTimer::singleShot(options_.delayMs, this, [this, a = *answer] { Answer(a); });
    else
      Answer(*answer);
  }
}

void BotClient::Answer(const session::ClientMessage& answer) {
  sent_.start();
  waitingForUpdate_ = true;
  Send(session::ClientMessageText(answer));
}

}  // namespace ratoba::net
