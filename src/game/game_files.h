// The game's deal record and settings kept in the program's folder.
#pragma once

#include "game/seams.h"
#include "game/table.h"
#include "store/paths.h"

namespace ratoba {

class FileDealRecord final : public DealRecordStore {
 public:
  explicit FileDealRecord(ProgramPaths paths) : paths_(std::move(paths)) {}
  // A failing copy, delete or write leaves the game going; what is on disk stays whole. Fails when the
  // new record or the copy of the previous one could not be written.
  WriteResult RecordDeal(const Players& players, const Hands& hands, LocalRules rules, int seats) override;
  bool RestoreDeal(RecordedDeal& deal, std::string& reason) override;
  int failedRecords = 0;     // deals whose record could not be kept completely
  WriteResult firstFailure;  // of the record or its copy, the first that failed

 private:
  ProgramPaths paths_;
};

// At start-up: a message box, captioned as the window is, when the settings file is too large to be read
// (its scores cannot be shown and nothing is written to it). Nothing otherwise.
void TellTooLargeSettingsFile(Table& table, const std::string& iniPath);

class FileSettingsStore final : public SettingsStore {
 public:
  explicit FileSettingsStore(std::string iniPath) : iniPath_(std::move(iniPath)) {}
  WriteResult WriteSettings(const Settings& settings) override;
  WriteResult WriteStrength(int strength) override;
  WriteResult WriteRules(LocalRules rules) override;
  WriteResult WriteSeats(int seats) override;

 private:
  std::string iniPath_;
};

}  // namespace ratoba
