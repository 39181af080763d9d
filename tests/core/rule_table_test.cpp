// The house rules' table against what it does not compile into: the help document's topic
// ローカルルール explains every rule under the heading of its dialog group, and the settings' rules
// in force drop exactly the rules that need the joker.
#include "core/rule_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/settings.h"

namespace ratoba {
namespace {

std::string ShippedHelp() {
  std::ifstream file(RATOBA_SOURCE_DIR "/data/ratoba.HLP", std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The text of the group's part of the topic: from its <h3> heading to the next heading.
std::string GroupSection(const std::string& help, RuleGroup group) {
  const std::size_t topic = help.find("<a name=\"topic13\">");
  const std::string heading =
      "<h3>" + std::string(texts::RulesGroups[static_cast<int>(group)]) + "</h3>";
  const std::size_t from = help.find(heading, topic);
  if (topic == std::string::npos || from == std::string::npos) return {};
  const std::size_t to = help.find("<h", from + heading.size());
  return help.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The rule's entry of the section: from its "<li><b>NAME</b>" to the next rule's entry.
std::string Entry(const std::string& section, std::string_view helpName) {
  const std::string opening = "<li><b>" + std::string(helpName) + "</b>";
  const std::size_t from = section.find(opening);
  if (from == std::string::npos) return {};
  const std::size_t to = section.find("<li><b>", from + opening.size());
  return section.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

TEST(RuleTable, TheHelpExplainsEveryRuleUnderItsGroupsHeading) {
  const std::string help = ShippedHelp();
  ASSERT_FALSE(help.empty());
  for (const LocalRuleRow& row : texts::LocalRuleRows) {
    const std::string section = GroupSection(help, row.group);
    ASSERT_FALSE(section.empty()) << texts::RulesGroups[static_cast<int>(row.group)];
    const std::string entry = Entry(section, row.helpName);
    ASSERT_FALSE(entry.empty()) << row.key << ": no entry " << row.helpName << " in its group";
    EXPECT_NE(entry.find(row.helpExample), std::string::npos) << row.key;
  }
}

TEST(RuleTable, WithoutTheJokerOnlyTheRulesThatNeedItAreDropped) {
  Settings settings;
  settings.Rules = LocalRules::All();
  for (int on : {FlagOn, 1}) {
    settings.UseJoker = on;
    EXPECT_EQ(RulesInForce(settings), LocalRules::All()) << on;
  }
  settings.UseJoker = FlagOff;
  for (const LocalRuleRow& row : texts::LocalRuleRows)
    EXPECT_EQ(RulesInForce(settings).has(row.rule), !row.needsJoker) << row.key;
  EXPECT_FALSE(RulesInForce(settings).has(LocalRule::SpadeThree));
}

}  // namespace
}  // namespace ratoba
