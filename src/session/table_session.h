// One table: the game of the host's engine, its seats played by the computer or by remote
// players, the turn numbers, the checks of every action and the messages each seat is sent.
//
// The game runs on the table's own thread and asks each seat for its decisions through the
// computer player's seam (seats 1..3) and the human's strategy (seat 0). A seat a player holds
// waits for his action; the computer decides in his place when the seat is nobody's, when his
// connection has been gone for the grace, or when the turn limit runs out. Connections talk to
// the table from any thread through Join, Return, Disconnected and Act.
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "session/messages.h"
#include "session/seat_view.h"

namespace ratoba::session {

// Where a table's messages go; called on the table's thread.
class Outbox {
 public:
  virtual ~Outbox() = default;
  virtual void Send(Seat seat, std::string message) = 0;
  // Several seats' messages at once (an update to every seat), in order.
  virtual void SendEach(std::vector<std::pair<Seat, std::string>> messages) {
    for (auto& [seat, message] : messages) Send(seat, std::move(message));
  }
  virtual void Log(const std::string& /*line*/) {}  // one line per table event
  virtual void Ended() {}                           // the table is over; no message follows
};

struct SessionConfig {
  TableSettings settings;
  std::uint32_t seed = 0;
  // Seat 0 is the host's: the game starts when he says so. Without a host it starts at once.
  bool hosted = true;
  int graceMs = 15000;     // a lost connection's seat waits this long before the computer plays it
  int turnLimitMs = -1;    // -1: the settings' turn limit
  GameObserver* observer = nullptr;  // also sees every event of the game (a trace)
  std::function<void(int number)> onError;  // an internal error of the engine
};

class TableSession {
 public:
  using Clock = std::chrono::steady_clock;

  TableSession(const SessionConfig& config, Outbox& outbox);
  ~TableSession();  // ends the table (the computer finishes the hand at once) and its thread
  TableSession(const TableSession&) = delete;
  TableSession& operator=(const TableSession&) = delete;

  void Start();    // runs the table on a thread of its own
  void RunHere();  // runs the table on the caller's thread until it is over

  struct Seated {
    Seat seat = -1;  // -1: refused
    std::string token;
    Refusal refusal = Refusal::TableFull;
  };
  // A player takes the host's seat (host) or the first open one, before the game begins.
  Seated Join(const std::string& name, bool host);
  // A player returns to the seat of his token.
  Seated Return(const std::string& token);
  void Disconnected(Seat seat);
  // An action of a seated player: start, play, pass, exchange, discard, continue, stop, leave.
  void Act(Seat seat, const ClientMessage& action);
  // Ends the table: after the hand in play (finishHand), or at once with the computer finishing it.
  void Close(bool finishHand);
  bool over() const;

 private:
  struct SeatState {
    SeatInfo info;
    std::string token;
    bool left = false;
    Clock::time_point lostAt{};
  };
  enum class InboundKind { Joined, Returned, Disconnected, Action };
  struct Inbound {
    InboundKind kind;
    Seat seat;
    ClientMessage message;
  };
  // A decision a seat's player made: a play (or pass), slots to give or discard, or a choice.
  struct Decision {
    PlayOrder play;
    SlotList chosen;  // the cards to give or discard
    bool yes = true;  // continue, start
  };
  struct Applied {
    long long turn = -1;
    MessageType type = MessageType::Leave;
    std::vector<CardCode> cards;
  };
  class RoutedPlayer;
  class SeatZeroStrategy;

  void Run();
  bool WaitForStart();
  bool PlayTable();
  // Asks the seat for a decision of the kind; the computer's (fallback) when nobody is there to answer.
  Decision Await(Seat seat, const std::string& kind, int count, const std::function<Decision()>& fallback);
  std::optional<Decision> Handle(const Inbound& inbound);
  std::variant<Decision, Refusal> Check(Seat seat, const ClientMessage& action) const;
  std::variant<Decision, Refusal> CheckCards(Seat seat, const ClientMessage& action) const;
  bool FindSlots(Seat seat, const std::vector<CardCode>& cards, SlotList& slots) const;
  Clock::time_point Deadline(Seat seat, const std::string& kind) const;
  bool AnswersFor(Seat seat, const std::string& kind) const;  // a player is there, or may still come
  void Publish();
  std::string UpdateFor(Seat seat, const PublicTable& table);
  void Refuse(Seat seat, Refusal refusal);
  void Welcome(Seat seat);
  void Finish(const std::string& reason);
  PublicTable Snapshot() const;
  void Log(const std::string& line) { outbox_.Log(line); }
  int seats() const { return config_.settings.seats; }

  SessionConfig config_;
  Outbox& outbox_;
  // The game and its services; built once, used only on the table's thread.
  struct Engine;
  std::unique_ptr<Engine> engine_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Inbound> inbox_;
  std::array<SeatState, MaxSeats> seats_;
  bool started_ = false, closing_ = false, aborting_ = false, over_ = false;

  // The table's thread alone.
  long long turn_ = 0;
  Waiting waiting_;
  Clock::time_point waitingSince_{};
  std::array<Applied, MaxSeats> applied_{};
  bool hostLeft_ = false;
  std::thread thread_;
};

}  // namespace ratoba::session
