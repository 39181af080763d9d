// FNV-1a over 64 bits: a stable hash of a stream of bytes, for signatures of behaviour.
#pragma once

#include <cstdint>
#include <string_view>

namespace ratoba {

class Fnv1a {
 public:
  void Add(std::string_view bytes) {
    for (const char c : bytes) value_ = (value_ ^ static_cast<unsigned char>(c)) * Prime;
  }
  std::uint64_t Value() const { return value_; }

 private:
  static constexpr std::uint64_t Prime = 0x100000001b3;
  std::uint64_t value_ = 0xcbf29ce484222325;  // the offset basis
};

}  // namespace ratoba
