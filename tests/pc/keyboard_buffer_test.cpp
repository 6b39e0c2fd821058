/*
 * Checks a first-in, first-out key queue that holds fifteen entries, refuses a further push
 * without disturbing what waits, and gives an empty string from pop once nothing is left.
 */
#include "pc/keyboard_buffer.hpp"

#include <gtest/gtest.h>

#include <string>

namespace haulaby::pc {
namespace {

TEST(KeyboardBuffer, HoldsFifteenKeysInOrderAndDropsTheSixteenth) {
  KeyboardBuffer buffer;
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(buffer.push(std::string(1, static_cast<char>('a' + i))));
  EXPECT_FALSE(buffer.push("z"));
  EXPECT_EQ(buffer.size(), 15u);
  EXPECT_EQ(buffer.pop(), "a");
  EXPECT_TRUE(buffer.push(std::string("\0H", 2)));  // room again for one, an extended key
  std::string order;
  // The empty string ends the drain. Fourteen letters and the two-byte extended key make the 16
  // characters expected.
  for (std::string k = buffer.pop(); !k.empty(); k = buffer.pop()) order += k;
  EXPECT_EQ(order, std::string("bcdefghijklmno\0H", 16));
  EXPECT_EQ(buffer.size(), 0u);
  EXPECT_EQ(buffer.pop(), "");
}

TEST(KeyboardBuffer, ClearDropsEverythingWaiting) {
  KeyboardBuffer buffer;
  buffer.push("1");
  buffer.push("2");
  buffer.clear();
  EXPECT_EQ(buffer.size(), 0u);
  EXPECT_EQ(buffer.pop(), "");
  EXPECT_TRUE(buffer.push("3"));
  EXPECT_EQ(buffer.pop(), "3");
}

}  // namespace
}  // namespace haulaby::pc
