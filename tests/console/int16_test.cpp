/*
 * Runs toInt16 over doubles around the rounding and range limits: 2.5 gives 3, -2.5 gives -3,
 * values out of range, infinities included, stop at 32767 or -32768, and NaN gives 0.
 */
#include "console/int16.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace haulaby {
namespace {

TEST(ToInt16, NearestWithHalvesAwayFromZeroAndCappedAtBothEnds) {
  const std::pair<double, std::int16_t> cases[] = {
      {2.5, 3},         {-2.5, -3},       {2.4999, 2},      {-0.4, 0},       {0.5, 1},
      {32767.4, 32767}, {32767.5, 32767}, {40000, 32767},   {1e30, 32767},
      {-32768.4, -32768}, {-32768.5, -32768}, {-70000, -32768},
      {std::numeric_limits<double>::infinity(), 32767},
      {-std::numeric_limits<double>::infinity(), -32768},
      {std::nan(""), 0},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(toInt16(value), expected) << value;
}

}  // namespace
}  // namespace haulaby
