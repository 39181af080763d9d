// The profile reader over arbitrary files: every read returns, within its buffer and as valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "store/profile_file.h"
#include "store/text_encoding.h"

using namespace ratoba;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = fuzz::ScratchFile("reader.INI");
  fuzz::WriteFile(path, bytes);
  const char* sections[] = {"Setup", "Score", "Player", "S"};
  const char* keys[] = {"Skill", "Joker", "Gamer0", "Score0", "Player0", "A"};
  // The first byte of the file doubles as the buffer size, so sizes run from 0 to 255, with 200
  // for an empty file.
  const int buffer = size > 0 ? data[0] : 200;
  const ProfileReader file(path);
  for (const char* section : sections) {
    for (const char* key : keys) {
      (void)file.Int(section, key, 17);
      const std::string text = file.String(section, key, "ラトバ", buffer);
      // The text must stay strictly below the buffer size: with 3, at most two bytes, so a
      // three-byte kana of the default has to be dropped whole to remain valid UTF-8.
      fuzz::Check(buffer < 1 ? text.empty() : text.size() < static_cast<std::size_t>(buffer), "buffer size");
      fuzz::Check(IsValidUtf8(text), "valid UTF-8");
    }
  }
  return 0;
}
