// The house rules' table (texts::LocalRuleRows) as the program reads it, and the checks that keep it
// whole: a rule added to LocalRule without its row, or a row out of order, does not compile.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/local_rules.h"
#include "core/texts.h"

namespace ratoba {

constexpr const LocalRuleRow& RowOf(LocalRule rule) {
  return texts::LocalRuleRows[static_cast<std::size_t>(rule)];
}
constexpr LocalRule RuleAt(int index) { return static_cast<LocalRule>(index); }

// The rule whose key of section Rules this is, if any.
constexpr std::optional<LocalRule> RuleOfKey(std::string_view key) {
  for (const LocalRuleRow& row : texts::LocalRuleRows)
    if (row.key == key) return row.rule;
  return std::nullopt;
}

// The rules whose rows have the flag set.
constexpr LocalRules RulesWhere(bool LocalRuleRow::*flag) {
  LocalRules rules;
  for (const LocalRuleRow& row : texts::LocalRuleRows) rules.set(row.rule, row.*flag);
  return rules;
}

namespace rule_table_checks {

// The letter after "&" in a caption, or 0.
constexpr char AcceleratorOf(std::string_view caption) {
  const std::size_t amp = caption.find('&');
  return amp == std::string_view::npos || amp + 1 >= caption.size() ? '\0' : caption[amp + 1];
}

constexpr bool EveryRowFilledInOrder() {
  for (int i = 0; i < LocalRuleCount; ++i) {
    const LocalRuleRow& row = texts::LocalRuleRows[static_cast<std::size_t>(i)];
    if (row.rule != RuleAt(i) || row.key.empty() || row.name.empty() || row.explanation.empty() ||
        row.spoken.empty() || row.helpName.empty() || row.helpExample.empty())
      return false;
    if (static_cast<int>(row.group) >= RuleGroupCount) return false;
  }
  return true;
}

constexpr bool KeysDistinct() {
  for (int i = 0; i < LocalRuleCount; ++i)
    for (int j = 0; j < i; ++j)
      if (RowOf(RuleAt(i)).key == RowOf(RuleAt(j)).key) return false;
  return true;
}

// Each check box's accelerator is a capital letter that no other control of the dialog has.
constexpr bool AcceleratorsDistinct() {
  for (int i = 0; i < LocalRuleCount; ++i) {
    const char letter = RowOf(RuleAt(i)).accelerator;
    if (letter < 'A' || letter > 'Z') return false;
    for (int j = 0; j < i; ++j)
      if (RowOf(RuleAt(j)).accelerator == letter) return false;
    for (std::string_view preset : texts::RulesPresets)
      if (AcceleratorOf(preset) == letter) return false;
  }
  return true;
}

constexpr bool EveryGroupHoldsARule() {
  for (int group = 0; group < RuleGroupCount; ++group) {
    bool held = false;
    for (const LocalRuleRow& row : texts::LocalRuleRows) held = held || static_cast<int>(row.group) == group;
    if (!held) return false;
  }
  return true;
}

static_assert(LocalRuleCount <= 16, "LocalRules keeps a rule a bit of 16");
static_assert(EveryRowFilledInOrder(), "every LocalRule needs its row, in LocalRule order, every text set");
static_assert(KeysDistinct(), "two rules share a key of section Rules");
static_assert(AcceleratorsDistinct(), "an accelerator of the rules dialog is taken twice or is no capital");
static_assert(EveryGroupHoldsARule(), "a group of the rules dialog would stand empty");

}  // namespace rule_table_checks

}  // namespace ratoba
