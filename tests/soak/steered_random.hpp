#pragma once

#include <cstdint>
#include <random>

#include "console/random_source.hpp"
#include "soak/game_log.hpp"

namespace haulaby::soak {

// How often a game's random values are pushed to where the rules turn: the ends of [0, 1), just
// either side of the hundredths that the rules' thresholds mostly are, and the very small values
// that rare risks (a crash at r x 10,000,000 < risk) need. The rest are uniform.
struct Steering {
  double extreme = 0;    // 0 or the largest value below 1
  double threshold = 0;  // k / 100, or a hair below or above it
  double tiny = 0;       // 10^-1 .. 10^-7
};

// The random source of a soak game: a fixed sequence from the game's seed, steered as above. The
// game's own seeding changes nothing, so every game is one fixed sequence.
class SteeredRandom final : public RandomSource {
 public:
  SteeredRandom(std::uint32_t seed, Steering steering, GameLog& log)
      : generator_(seed), steering_(steering), log_(log) {}
  // The next value, logged.
  float next() override;
  void seed(std::int16_t) override {}

 private:
  float uniform();
  float steered();
  std::mt19937 generator_;
  Steering steering_;
  GameLog& log_;
};

}  // namespace haulaby::soak
