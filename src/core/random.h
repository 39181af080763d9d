// The program's one source of uniform random values.
#pragma once

#include <cstdint>
#include <random>

namespace ratoba {

// Uniform single-precision values in [0, 1); never 1.0.
class UniformSource {
 public:
  virtual ~UniformSource() = default;
  virtual float NextUniform() = 0;
};

class MersenneSource final : public UniformSource {
 public:
  explicit MersenneSource(std::uint32_t seed) : engine_(seed) {}
  // Takes the top 24 bits of a 32-bit draw, so the result is k / 2^24 with k < 2^24.
  float NextUniform() override { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }

 private:
  std::mt19937 engine_;
};

std::uint32_t ClockSeed();

}  // namespace ratoba
