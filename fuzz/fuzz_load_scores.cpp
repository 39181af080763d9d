// LoadScores over arbitrary files: every entry is checked or zero, names are valid and short enough,
// and a saved table loads back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "store/score_table.h"
#include "store/text_encoding.h"

using namespace ratoba;

namespace {

// Counts code points by skipping UTF-8 continuation bytes, those of the form 10xxxxxx: a
// three-byte kana counts as one.
std::size_t Characters(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::ScratchFile("scores.INI");
  fuzz::WriteFile(path, std::string(reinterpret_cast<const char*>(data), size));
  ScoreTable table = LoadScores(path);
  for (const ScoreEntry& e : table) {
    // An entry whose four numbers are all zero passes without a matching check value; its name is
    // still tested below.
    const bool zero = e.FinalPoints == 0 && e.HandsPlayed == 0 && e.Reserved == 0 && e.CheckValue == 0;
    fuzz::Check(zero || e.CheckValue == ScoreCheckValue(e), "checked or zero");
    fuzz::Check(IsValidUtf8(e.PlayerName), "name is UTF-8");
    fuzz::Check(Characters(e.PlayerName) <= static_cast<std::size_t>(PlayerNameLength), "name length");
  }
  // The first input byte becomes an argument from -100 to 155, so negative values are tried too;
  // NotPlaced itself is an allowed index.
  const ScoreView view = PlaceCandidate(table, size > 0 ? data[0] - 100 : 0, 3, 0);
  fuzz::Check(view.NewEntryIndex >= 0 && view.NewEntryIndex <= NotPlaced, "place in range");
  // A save that reports failure ends the run quietly; only a successful one has to load back the
  // same.
  if (!SaveScores(path, table)) return 0;
  const ScoreTable back = LoadScores(path);
  for (std::size_t i = 0; i < table.size(); ++i) {
    fuzz::Check(back[i].FinalPoints == table[i].FinalPoints && back[i].HandsPlayed == table[i].HandsPlayed,
                "numbers survive a save");
    fuzz::Check(back[i].PlayerName == table[i].PlayerName, "name survives a save");
  }
  return 0;
}
