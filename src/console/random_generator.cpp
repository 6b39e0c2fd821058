#include "console/random_generator.hpp"

// Placeholder until this screen is built.
namespace haulaby {

RandomGenerator::RandomGenerator() : state_(1) {}

float RandomGenerator::next() { return 0.5f; }

void RandomGenerator::seed(std::int16_t) {}

}  // namespace haulaby
