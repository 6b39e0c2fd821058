#include "console/random_generator.hpp"

#include <cstdint>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace haulaby {
namespace {

std::vector<float> draws(RandomGenerator& generator, int count) {
  std::vector<float> result;
  for (int i = 0; i < count; ++i) result.push_back(generator.next());
  return result;
}

TEST(RandomGenerator, ASeedAlwaysGivesTheSameSequence) {
  RandomGenerator a;
  RandomGenerator b;
  EXPECT_EQ(draws(a, 20), draws(b, 20));  // the default state is fixed
  a.seed(42);
  const std::vector<float> first = draws(a, 20);
  draws(b, 7);
  b.seed(42);
  EXPECT_EQ(draws(b, 20), first);
  a.seed(42);
  EXPECT_EQ(draws(a, 20), first);  // seeding again restarts the sequence
}

TEST(RandomGenerator, NeighbouringSeedsGiveUnrelatedFirstDraws) {
  // The title seeds from the clock (0..68) and then from a number 1..10000, so close seeds are common.
  std::set<int> firstTenths;
  std::set<float> firstDraws;
  for (std::int16_t seed = 0; seed <= 68; ++seed) {
    RandomGenerator generator;
    generator.seed(seed);
    const float r = generator.next();
    firstDraws.insert(r);
    firstTenths.insert(static_cast<int>(r * 10));
  }
  EXPECT_EQ(firstDraws.size(), 69u);
  EXPECT_EQ(firstTenths.size(), 10u);
  RandomGenerator negative;
  RandomGenerator positive;
  negative.seed(-1);
  positive.seed(32767);
  EXPECT_NE(draws(negative, 5), draws(positive, 5));
}

TEST(RandomGenerator, DrawsAreUniformInTheHalfOpenUnitInterval) {
  RandomGenerator generator;
  generator.seed(1234);
  constexpr int kDraws = 100000;
  int buckets[10] = {};
  for (int i = 0; i < kDraws; ++i) {
    const float r = generator.next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    ++buckets[static_cast<int>(r * 10)];
  }
  // Each tenth holds 10000 +- 4 standard deviations (about 95).
  for (int count : buckets) {
    EXPECT_GT(count, 9620);
    EXPECT_LT(count, 10380);
  }
}

}  // namespace
}  // namespace haulaby
