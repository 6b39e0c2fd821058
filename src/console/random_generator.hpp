#pragma once

#include <cstdint>

#include "console/random_source.hpp"

namespace haulaby {

// The game's own generator: small, seeded with a 16-bit integer, uniform floats in [0, 1). The same
// seed always gives the same sequence; a default-constructed generator starts from a fixed state.
class RandomGenerator final : public RandomSource {
 public:
  RandomGenerator();
  // 24 random bits over 2^24, so the value is never 1.0.
  float next() override;
  void seed(std::int16_t value) override;

 private:
  std::uint32_t state_;
};

}  // namespace haulaby
