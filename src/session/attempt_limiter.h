// Counts wrong attempts per address (wrong invitation codes, unknown tokens): after `allowed`
// within the window the address is refused for the wait.
#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <unordered_map>

namespace ratoba::session {

class AttemptLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  AttemptLimiter(int allowed = 5, Clock::duration window = std::chrono::minutes(1),
                 Clock::duration wait = std::chrono::minutes(1))
      : allowed_(allowed), window_(window), wait_(wait) {}

  bool Blocked(const std::string& address, Clock::time_point now) const {
    const auto found = entries_.find(address);
    return found != entries_.end() && now < found->second.blockedUntil;
  }
  void Failed(const std::string& address, Clock::time_point now) {
    Entry& entry = entries_[address];
    entry.failures.push_back(now);
    while (!entry.failures.empty() && entry.failures.front() + window_ <= now) entry.failures.pop_front();
    if (static_cast<int>(entry.failures.size()) >= allowed_) {
      entry.blockedUntil = now + wait_;
      entry.failures.clear();
    }
  }
  // Drops the addresses that neither wait nor have a recent failure, so the map stays small.
  void Forget(Clock::time_point now) {
    for (auto it = entries_.begin(); it != entries_.end();) {
      const Entry& entry = it->second;
      const bool recent = !entry.failures.empty() && entry.failures.back() + window_ > now;
      it = (recent || now < entry.blockedUntil) ? std::next(it) : entries_.erase(it);
    }
  }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::deque<Clock::time_point> failures;
    Clock::time_point blockedUntil{};
  };
  int allowed_;
  Clock::duration window_, wait_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace ratoba::session
