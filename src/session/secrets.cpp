#include "session/secrets.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace ratoba::session {
namespace {

// Fills the buffer from getrandom; a kernel without it is no place to host a table.
template <std::size_t N>
std::array<std::uint8_t, N> RandomBytes() {
  std::array<std::uint8_t, N> bytes{};
  std::size_t filled = 0;
  while (filled < N) {
    const ssize_t got = getrandom(bytes.data() + filled, N - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      std::abort();
    }
    filled += static_cast<std::size_t>(got);
  }
  return bytes;
}

}  // namespace

std::string NewSeatToken() {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string token;
  for (const std::uint8_t byte : RandomBytes<16>()) {
    token += Hex[byte >> 4];
    token += Hex[byte & 15];
  }
  return token;
}

std::string NewInvitationCode() {
  // Bytes at or above the largest multiple of the alphabet's size are drawn again, so that every
  // character is equally likely.
  constexpr unsigned Size = CodeAlphabet.size();
  constexpr unsigned Limit = 256 / Size * Size;
  std::string code;
  while (static_cast<int>(code.size()) < CodeLength) {
    for (const std::uint8_t byte : RandomBytes<16>())
      if (byte < Limit && static_cast<int>(code.size()) < CodeLength) code += CodeAlphabet[byte % Size];
  }
  return code;
}

std::uint32_t NewTableSeed() {
  const auto bytes = RandomBytes<4>();
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

bool SameSecret(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

}  // namespace ratoba::session
