// A small, fast generator for one decision's samples, seeded from the game's random source.
#pragma once

#include <cstdint>

namespace ratoba {

class LocalRandom {
 public:
  explicit LocalRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {  // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in 0..n-1 for n >= 1.
  int Below(int n) { return static_cast<int>((Next() >> 32) * static_cast<std::uint64_t>(n) >> 32); }

 private:
  std::uint64_t state_;
};

}  // namespace ratoba
