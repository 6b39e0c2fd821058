#include "console/random_generator.hpp"

namespace haulaby {

namespace {

// The 32-bit finaliser of MurmurHash3: every input bit reaches every output bit, which hides the
// weak low bits of the congruential step and keeps neighbouring seeds from giving similar draws.
std::uint32_t scramble(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x85EBCA6Bu;
  x ^= x >> 13;
  x *= 0xC2B2AE35u;
  x ^= x >> 16;
  return x;
}

std::uint32_t stateForSeed(std::int16_t value) {
  return scramble(static_cast<std::uint16_t>(value) ^ 0x5AC3E1D7u);
}

}  // namespace

RandomGenerator::RandomGenerator() : state_(stateForSeed(0)) {}

float RandomGenerator::next() {
  // A full-period 32-bit linear congruential step (the constants of Numerical Recipes).
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<float>(scramble(state_) >> 8) * (1.0f / 16777216.0f);
}

void RandomGenerator::seed(std::int16_t value) { state_ = stateForSeed(value); }

}  // namespace haulaby
