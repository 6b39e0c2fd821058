/*
 * Runs all 256 byte values through the lookalike mapping, expecting printable ASCII from each,
 * then pins a few exact choices.
 */
#include "frontends/terminal/cp437_fallback.hpp"

#include <gtest/gtest.h>

namespace haulaby {
namespace {

TEST(Cp437Fallback, EveryCharacterHasAPrintableAsciiLookalike) {
  // The counter is an int because eight bits would wrap after 255 and loop forever.
  for (int byte = 0; byte < 256; ++byte) {
    const char c = cp437Lookalike(static_cast<std::uint8_t>(byte));
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << byte;
  }
  // The title's double-line frame and a few letters.
  EXPECT_EQ(cp437Lookalike(0xC9), '+');
  EXPECT_EQ(cp437Lookalike(0xBC), '+');
  EXPECT_EQ(cp437Lookalike(0xCD), '=');
  EXPECT_EQ(cp437Lookalike(0xBA), '|');
  EXPECT_EQ(cp437Lookalike(0xC4), '-');
  // 0x82 is é: the accent goes, the letter stays.
  EXPECT_EQ(cp437Lookalike(0x82), 'e');
  EXPECT_EQ(cp437Lookalike(0xDB), '#');
  EXPECT_EQ(cp437Lookalike('A'), 'A');
}

}  // namespace
}  // namespace haulaby
