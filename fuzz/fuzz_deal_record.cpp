// ReadDealRecord over arbitrary files: a record called playable really is a deal of 52 or 53 distinct
// cards to 3..6 seats, and writing it again gives the same record back.
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "store/deal_record.h"

using namespace ratoba;

namespace {

// Each check aborts on failure, so later ones build on earlier ones: the seat count comes first
// because the loops and divisions below depend on it.
void CheckPlayable(const DealRecordRead& read) {
  fuzz::Check(IsSeatCount(read.Seats), "seats");
  const auto seats = static_cast<std::size_t>(read.Seats);
  std::array<int, 54> seen{};
  std::array<int, MaxSeats> titles{};
  int total = 0;
  for (std::size_t s = 0; s < seats; ++s) {
    const PlayerRecord& p = read.Players[s];
    fuzz::Check(p.Dealt == 52 / read.Seats || p.Dealt == MostDealtOf(read.Seats), "Dealt");
    // The seats' sprites follow one another without gaps: four hands of 13 start at 1, 14, 27 and
    // 40.
    fuzz::Check(p.CardsLeft == p.Dealt && p.NextTitle == 0 && p.FirstSprite == total + 1, "fields");
    // The range is tested before the title is used as an index. Distinct titles below the seat
    // count mean that each is given exactly once.
    fuzz::Check(p.Title >= 0 && p.Title < read.Seats && ++titles[static_cast<std::size_t>(p.Title)] == 1,
                "titles");
    for (int slot = 1; slot <= RowSlotsOf(read.Seats); ++slot) {
      const int card = read.Hands[s][static_cast<std::size_t>(slot)];
      if (slot > p.Dealt) {
        fuzz::Check(card == 0, "empty above Dealt");
        continue;
      }
      // The count reaching 2 shows a card dealt twice, in one hand or across seats.
      fuzz::Check(card >= 1 && card <= 53 && ++seen[static_cast<std::size_t>(card)] == 1, "cards");
    }
    total += p.Dealt;
  }
  fuzz::Check(total == 52 || total == 53, "a whole deck");
  // Code 53 is the joker, so 52 distinct cards must be the ordinary ones.
  fuzz::Check((total == 53) == (seen[53] == 1), "joker and card count agree");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::ScratchFile("Zcard.CRD");
  fuzz::WriteFile(path, std::string(reinterpret_cast<const char*>(data), size));
  // Reads all the seats, even where the file holds fewer, before asking whether the whole record
  // is playable.
  for (Seat seat = 0; seat < MaxSeats; ++seat) {
    const SeatRecord record = ReadSeatRecord(path, seat);
    for (int n : SeatLineOf(record.Player, record.Hand)) fuzz::Check(n >= -32768 && n <= 32767, "16 bits");
  }
  const DealRecordRead read = ReadDealRecord(path);
  fuzz::Check(read.Playable == read.Reason.empty(), "a refusal has a reason");
  if (!read.Playable) return 0;
  CheckPlayable(read);

  ProgramPaths paths;
  paths.CardFilePath = fuzz::ScratchFile("again/Zcard.CRD");
  paths.CardFilePrefix = fuzz::ScratchFile("again/Zcard.");
  (void)::mkdir(fuzz::ScratchFile("again").c_str(), 0700);
  ::unlink(paths.CardFilePath.c_str());
  // The old copy is deleted first, so the record read back can't be left from an earlier input.
  fuzz::Check(RecordDeal(paths, read.Players, read.Hands, read.Rules, read.Seats).AllDone(), "record written");
  const DealRecordRead again = ReadDealRecord(paths.CardFilePath);
  fuzz::Check(again.Playable && again.Seats == read.Seats && again.Hands == read.Hands, "same record back");
  for (std::size_t s = 0; s < static_cast<std::size_t>(read.Seats); ++s) {
    // Compares the seats in the form of their record lines, player and hand together.
    fuzz::Check(SeatLineOf(again.Players[s], again.Hands[s]) == SeatLineOf(read.Players[s], read.Hands[s]),
                "same seats back");
  }
  return 0;
}
