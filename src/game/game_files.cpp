/*
 * Connects the game's storage interfaces to the store functions, passing each the paths held since
 * construction. A deal goes out through RecordDeal and comes back through RestoreDeal with its
 * players, hands, rules and seat count. Write results go back to the caller, which can then tell
 * the player.
 */
#include "game/game_files.h"

#include "core/texts.h"
#include "store/deal_record.h"
#include "store/score_table.h"
#include "store/settings.h"

namespace ratoba {

WriteResult FileDealRecord::RecordDeal(const Players& players, const Hands& hands, LocalRules rules,
                                       int seats) {
  const DealRecordReport report = ratoba::RecordDeal(paths_, players, hands, rules, seats);
  if (!report.AllDone()) ++failedRecords;
  // Replaced only while it still holds a success, so the first failure stays and later ones merely
  // raise failedRecords.
  if (firstFailure && !report.Kept()) firstFailure = report.Kept();
  return report.Kept();
}

bool FileDealRecord::RestoreDeal(RecordedDeal& deal, std::string& reason) {
  const DealRecordRead read = ReadDealRecord(paths_.CardFilePath);
  // An unplayable record fills reason and leaves deal as the caller passed it.
  if (!read.Playable) {
    reason = read.Reason;
    return false;
  }
  deal.players = read.Players;
  deal.hands = read.Hands;
  deal.rules = read.Rules;
  deal.seats = read.Seats;
  return true;
}

void TellTooLargeSettingsFile(Table& table, const std::string& iniPath) {
  if (const std::string notice = ScoresFileNotice(iniPath); !notice.empty())
    table.ShowMessage(notice, std::string(texts::WindowCaption), MessageIcon::Exclamation);
}

WriteResult FileSettingsStore::WriteSettings(const Settings& settings) {
  return ratoba::WriteSettings(iniPath_, settings);
}

WriteResult FileSettingsStore::WriteStrength(int strength) { return ratoba::WriteStrength(iniPath_, strength); }

WriteResult FileSettingsStore::WriteRules(LocalRules rules) { return ratoba::WriteRules(iniPath_, rules); }

WriteResult FileSettingsStore::WriteSeats(int seats) { return ratoba::WriteSeats(iniPath_, seats); }

}  // namespace ratoba
