#include "game/game_files.h"

#include "store/deal_record.h"
#include "store/settings.h"

namespace ratoba {

void FileDealRecord::RecordDeal(const Players& players, const Hands& hands, LocalRules rules, int /*seats*/) {
  if (!ratoba::RecordDeal(paths_, players, hands, rules).AllDone()) ++failedRecords;
}

bool FileDealRecord::RestoreDeal(RecordedDeal& deal, std::string& reason) {
  const DealRecordRead read = ReadDealRecord(paths_.CardFilePath);
  if (!read.Playable) {
    reason = read.Reason;
    return false;
  }
  deal.players = read.Players;
  deal.hands = read.Hands;
  deal.rules = read.Rules;
  return true;
}

void FileSettingsStore::WriteSettings(const Settings& settings) { ratoba::WriteSettings(iniPath_, settings); }

void FileSettingsStore::WriteStrength(int strength) { ratoba::WriteStrength(iniPath_, strength); }

void FileSettingsStore::WriteRules(LocalRules rules) { ratoba::WriteRules(iniPath_, rules); }

}  // namespace ratoba
