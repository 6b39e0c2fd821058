#pragma once

#include <cstdint>

namespace haulaby {

// Port: the game's one source of randomness, drawn only in the order the rules give.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // The next uniform real in [0, 1).
  virtual float next() = 0;
  // Restarts the sequence from a 16-bit seed.
  virtual void seed(std::int16_t value) = 0;
};

}  // namespace haulaby
