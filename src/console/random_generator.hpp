#pragma once

#include <cstdint>

#include "console/random_source.hpp"

namespace haulaby {

// The game's own generator: small, seeded with a 16-bit integer, uniform floats in [0, 1).
class RandomGenerator final : public RandomSource {
 public:
  RandomGenerator();
  float next() override;
  void seed(std::int16_t value) override;

 private:
  std::uint32_t state_;
};

}  // namespace haulaby
