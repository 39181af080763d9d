// The game's deal record and settings kept in the program's folder.
#pragma once

#include "game/seams.h"
#include "store/paths.h"

namespace ratoba {

class FileDealRecord final : public DealRecordStore {
 public:
  explicit FileDealRecord(ProgramPaths paths) : paths_(std::move(paths)) {}
  // A failing copy, delete or write leaves the game going; what is on disk stays whole.
  void RecordDeal(const Players& players, const Hands& hands, LocalRules rules, int seats) override;
  bool RestoreDeal(RecordedDeal& deal, std::string& reason) override;
  int failedRecords = 0;  // deals whose record could not be kept completely

 private:
  ProgramPaths paths_;
};

class FileSettingsStore final : public SettingsStore {
 public:
  explicit FileSettingsStore(std::string iniPath) : iniPath_(std::move(iniPath)) {}
  // A failing write is not reported to the player; the setting stays changed for this run.
  void WriteSettings(const Settings& settings) override;
  void WriteStrength(int strength) override;
  void WriteRules(LocalRules rules) override;

 private:
  std::string iniPath_;
};

}  // namespace ratoba
