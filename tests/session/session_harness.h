// Test fixtures for hosted tables: an outbox that keeps every seat's messages and lets a test
// wait for the next one, and a player that answers his seat's questions by simple rules.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "session/json.h"
#include "session/messages.h"
#include "session/table_session.h"

namespace ratoba::session::testing {

class KeptOutbox final : public Outbox {
 public:
  void Send(Seat seat, std::string message) override {
    if (inspect) inspect(seat, message);
    std::lock_guard lock(mutex_);
    queues_[seat].push_back(std::move(message));
    arrived_.notify_all();
  }
  void Log(const std::string& line) override {
    std::lock_guard lock(mutex_);
    log.push_back(line);
  }
  void Ended() override {
    std::lock_guard lock(mutex_);
    ended = true;
    arrived_.notify_all();
  }
  // The seat's next message whose type is `type` (the others stay for their own readers), or none
  // within the wait.
  std::optional<JsonValue> Next(Seat seat, const std::string& type, int waitMs = 5000) {
    std::unique_lock lock(mutex_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
      std::deque<std::string>& queue = queues_[seat];
      for (auto it = queue.begin(); it != queue.end(); ++it) {
        std::optional<JsonValue> json = ReadJson(*it, 16);
        if (json && json->StringOf("type") == type) {
          queue.erase(it);
          return json;
        }
      }
      if (arrived_.wait_until(lock, deadline) == std::cv_status::timeout) return std::nullopt;
    }
  }
  // Waits for the next update in which the table waits for this seat, past the questions it was
  // already shown (an update repeats the question standing when it is sent for another reason).
  std::optional<JsonValue> NextQuestion(Seat seat, int waitMs = 5000) {
    for (;;) {
      std::optional<JsonValue> update = Next(seat, "update", waitMs);
      if (!update) return std::nullopt;
      const JsonValue* waiting = update->Find("view")->Find("waiting");
      const long long turn = *update->IntegerIn("turn", 0, 1LL << 50);
      if (waiting->IntegerIn("seat", 0, 5) == seat && turn > asked_[seat]) {
        asked_[seat] = turn;
        return update;
      }
    }
  }
  bool WaitEnded(int waitMs = 20000) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return ended; });
  }
  std::vector<std::string> Logged() {
    std::lock_guard lock(mutex_);
    return log;
  }

  // Sees every message as it is sent, on the table's thread.
  std::function<void(Seat, const std::string&)> inspect;

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::string> queues_[MaxSeats];
  std::vector<std::string> log;
  bool ended = false;
  long long asked_[MaxSeats] = {-1, -1, -1, -1, -1, -1};
};

inline std::vector<CardCode> CardsOf(const JsonValue* list) {
  std::vector<CardCode> cards;
  if (list != nullptr)
    for (const JsonValue& item : list->items()) cards.push_back(static_cast<CardCode>(item.number()));
  return cards;
}

inline long long TurnOf(const JsonValue& update) { return *update.IntegerIn("turn", 0, 1LL << 50); }
inline std::string KindOf(const JsonValue& update) {
  return *update.Find("view")->Find("waiting")->StringOf("kind");
}

inline ClientMessage Action(MessageType type, long long turn, std::vector<CardCode> cards = {}) {
  ClientMessage message;
  message.type = type;
  message.turn = turn;
  message.cards = std::move(cards);
  return message;
}

// A player's simple answer to the question of an update: the first cards of his row to give, no
// discard, continue, and on an empty table his first card alone (else a pass).
inline ClientMessage SimpleAnswer(const JsonValue& update) {
  const JsonValue& view = *update.Find("view");
  const std::vector<CardCode> own = CardsOf(view.Find("cards"));
  const std::string kind = KindOf(update);
  const long long turn = TurnOf(update);
  if (kind == "start") return Action(MessageType::Start, -1);
  if (kind == "continue") return Action(MessageType::Continue, turn);
  if (kind == "discard") return Action(MessageType::Pass, turn);
  if (kind == "exchange") {
    const auto want = static_cast<std::size_t>(*view.Find("waiting")->IntegerIn("count", 1, 2));
    return Action(MessageType::Exchange, turn, std::vector<CardCode>(own.begin(), own.begin() + want));
  }
  if (view.Find("table")->IntegerIn("kind", 0, 2) == 0 && !own.empty())
    return Action(MessageType::Play, turn, {own.front()});
  return Action(MessageType::Pass, turn);
}

}  // namespace ratoba::session::testing
