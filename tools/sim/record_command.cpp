// ratoba-sim record FILE: the seats of a deal record as the game reads them, and whether the game would
// replay it.
#include <cstdio>

#include "sim/commands.h"
#include "store/deal_record.h"
#include "store/numbers.h"

namespace ratoba::sim {

int RunRecord(int argc, char** argv) {
  if (argc != 1) {
    std::fputs("usage: ratoba-sim record FILE\n", stderr);
    return 2;
  }
  const std::string path = argv[0];
  const int seats = SeatsInRange(RecordedSeats(path));
  if (seats != DefaultSeats) std::printf("Players=%d\n", seats);
  for (Seat seat = 0; seat < seats; ++seat) {
    const SeatRecord record = ReadSeatRecord(path, seat);
    std::printf("Player%d=%s\n", seat,
                JoinNumbers(SeatLineOf(record.Player, record.Hand), SeatLineLengthOf(seats)).c_str());
  }
  const DealRecordRead read = ReadDealRecord(path);
  if (read.Playable) {
    std::puts("replayable");
  } else {
    std::printf("refused: %s\n", read.Reason.c_str());
  }
  return 0;
}

}  // namespace ratoba::sim
