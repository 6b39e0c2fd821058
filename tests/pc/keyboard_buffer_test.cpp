#include "pc/keyboard_buffer.hpp"

#include <gtest/gtest.h>

#include <string>

namespace haulaby {
namespace {

TEST(KeyboardBuffer, HoldsFifteenKeysInOrderAndRefusesTheSixteenth) {
  KeyboardBuffer buffer;
  for (std::size_t i = 0; i < kKeyboardBufferKeys; ++i) EXPECT_TRUE(buffer.push(std::string(1, char('a' + i))));
  EXPECT_FALSE(buffer.push("z"));
  EXPECT_EQ(buffer.size(), 15u);
  EXPECT_EQ(buffer.pop(), "a");
  EXPECT_TRUE(buffer.push(std::string("\0H", 2)));  // room again for one key, an extended one here
  std::string order;
  while (!buffer.empty()) order += buffer.pop();
  EXPECT_EQ(order, std::string("bcdefghijklmno\0H", 16));
  EXPECT_EQ(buffer.pop(), "");
}

TEST(KeyboardBuffer, ClearDropsEveryKeyAndLeavesRoomForFifteen) {
  KeyboardBuffer buffer;
  for (int i = 0; i < 20; ++i) buffer.push("x");
  buffer.pop();
  buffer.clear();
  EXPECT_TRUE(buffer.empty());
  EXPECT_EQ(buffer.pop(), "");
  int taken = 0;
  while (buffer.push("y")) ++taken;
  EXPECT_EQ(taken, 15);
}

}  // namespace
}  // namespace haulaby
