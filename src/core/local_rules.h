// The house rules (ローカルルール): each one off unless the player chooses it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ratoba {

// In the order of section Rules of the settings file, of the trace's "rules" list and of the
// rules dialog.
enum class LocalRule : std::uint8_t {
  EightCut,            // 8切り: a group with an 8 clears the table
  SuitLock,            // 縛り: the same suits twice lock them until the table clears
  SpadeThree,          // スペ3返し: a lone ♠3 beats a lone joker and clears (with the joker only)
  JackBack,            // 11バック: a group with a J reverses the order until the table clears
  FiveSkip,            // 5スキップ: k fives skip the next k seats holding cards
  NineReverse,         // 9リバース: a group with a 9 reverses the direction of play
  TenDiscard,          // 10捨て: k tens let the player discard up to k cards
  FiveRevolution,      // 5枚革命: a group of five flips the revolution
  SequenceRevolution,  // 階段革命: a sequence of five or more flips the revolution
  ForbiddenFinish,     // 反則上がり: going out on a forbidden card takes the lowest free title
  Upheaval,            // 天変地異: a lowest title with nothing above 10 swaps hands with the top
};

inline constexpr int LocalRuleCount = 11;

// The keys of section Rules, in LocalRule order.
inline constexpr std::array<std::string_view, LocalRuleCount> LocalRuleKeys = {
    "EightCut", "SuitLock",       "SpadeThree",         "JackBack",        "FiveSkip", "NineReverse",
    "TenDiscard", "FiveRevolution", "SequenceRevolution", "ForbiddenFinish", "Upheaval"};

// A set of house rules; the empty set is the standard game.
class LocalRules {
 public:
  constexpr LocalRules() = default;
  constexpr explicit LocalRules(std::uint16_t bits) : bits_(bits) {}

  static constexpr LocalRules All() { return LocalRules((1u << LocalRuleCount) - 1); }

  [[nodiscard]] constexpr bool has(LocalRule rule) const { return (bits_ & Bit(rule)) != 0; }
  [[nodiscard]] constexpr bool none() const { return bits_ == 0; }
  [[nodiscard]] constexpr std::uint16_t bits() const { return bits_; }

  constexpr void set(LocalRule rule, bool on) {
    bits_ = static_cast<std::uint16_t>(on ? bits_ | Bit(rule) : bits_ & ~Bit(rule));
  }

  friend constexpr bool operator==(LocalRules a, LocalRules b) { return a.bits_ == b.bits_; }

 private:
  static constexpr std::uint16_t Bit(LocalRule rule) {
    return static_cast<std::uint16_t>(1u << static_cast<unsigned>(rule));
  }

  std::uint16_t bits_ = 0;
};

}  // namespace ratoba
