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

// The number of LocalRule values; each has one row of texts::LocalRuleRows (core/rule_table.h).
inline constexpr int LocalRuleCount = 11;

// The groups of the rules dialog, in the order they stand; their headings are texts::RulesGroups.
enum class RuleGroup : std::uint8_t {
  ClearsOrMovesTurn,   // cards that clear the table or move the turn
  ChangesOrder,        // rules that change the order of strength
  GoingOutOrExchange,  // rules of going out and of the exchange
};
inline constexpr int RuleGroupCount = 3;

// One house rule: every name it goes by and every list it stands in.
struct LocalRuleRow {
  LocalRule rule;
  std::string_view key;          // its key in section Rules, the trace's "rules" and ratoba-sim's --rules
  std::string_view name;         // on its check box in the rules dialog and on the title screen's line
  char accelerator;              // of its check box, after the name: "8切り(&E)"
  std::string_view explanation;  // the dialog's line beside the check box, and the box's description
  std::string_view spoken;       // its name in every phrase a screen reader is given
  RuleGroup group;               // the dialog's group it stands in
  std::string_view helpName;     // the help document's name of it: "<li><b>NAME</b>" in its group
  std::string_view helpExample;  // a passage of that entry (its example where it has one)
  bool popular = false;          // in the dialog's preset よく遊ばれる
  bool needsJoker = false;       // in force only while the joker is in the deck
};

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
