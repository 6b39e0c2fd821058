/*
 * Spends one uniform draw on choosing a kind of value and further generator output on the value
 * itself. Each result is logged before it is returned, so the log holds the values in the order
 * they were drawn.
 */
#include "soak/steered_random.hpp"

#include <algorithm>
#include <cmath>

namespace haulaby::soak {

namespace {

constexpr float kLargestBelowOne = 0.99999994f;

}  // namespace

// 24 random bits are exactly a single-precision value in [0, 1), with no rounding up to 1.
float SteeredRandom::uniform() { return static_cast<float>(generator_() >> 8) / 16777216.0f; }

float SteeredRandom::next() {
  const float value = steered();
  log_.value(value);
  return value;
}

float SteeredRandom::steered() {
  double choice = uniform();
  // Each subtraction uses up one share: with shares 0.1, 0.5 and 0.1, a draw of 0.35 leaves 0.25,
  // then -0.25, and so gives a threshold value.
  if ((choice -= steering_.extreme) < 0) return generator_() % 2 == 0 ? 0.0f : kLargestBelowOne;
  if ((choice -= steering_.threshold) < 0) {
    const float hundredth = static_cast<float>(generator_() % 100) / 100.0f;
    const int side = static_cast<int>(generator_() % 3) - 1;
    const float value = side == 0 ? hundredth : std::nextafter(hundredth, side < 0 ? 0.0f : 1.0f);
    return std::clamp(value, 0.0f, kLargestBelowOne);
  }
  if ((choice -= steering_.tiny) < 0) return std::pow(10.0f, -static_cast<float>(1 + generator_() % 7));
  return uniform();
}

}  // namespace haulaby::soak
