// Seat tokens and invitation codes, drawn from the kernel's cryptographic random source.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ratoba::session {

// 32 lowercase hexadecimal digits: 128 random bits.
std::string NewSeatToken();

// The invitation code's alphabet: digits and capitals without the look-alikes 0/O, 1/I/L, 2/Z,
// 5/S, 8/B.
inline constexpr std::string_view CodeAlphabet = "34679ACDEFGHJKMNPQRTUVWXY";
inline constexpr int CodeLength = 8;
std::string NewInvitationCode();

// A seed for a table's deal, from the same source.
std::uint32_t NewTableSeed();

// Compares two secrets in a time that does not depend on where they first differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace ratoba::session
