/*
 * Checks which colours count as blinking text and which cursor shapes count as visible.
 */
#include "frontends/text_mode/blinking.hpp"

#include <gtest/gtest.h>

namespace haulaby {
namespace {

TEST(Blinking, TextBlinksWhereAForegroundIsSixteenOrMore) {
  // 15 and 16 lie on either side of the limit; 31 is 16 + 15, blinking bright white.
  const std::pair<int, bool> cases[] = {{7, false}, {15, false}, {16, true}, {16 + 14, true}, {31, true}};
  for (const auto& [foreground, blinks] : cases) {
    Screen screen;
    screen.setColors(foreground);
    screen.writeCharacter('x');
    EXPECT_EQ(hasBlinkingText(screen), blinks) << foreground;
  }
  EXPECT_FALSE(hasBlinkingText(Screen())) << "a blank screen";
}

TEST(Blinking, TheCursorIsSeenInEveryShapeButHidden) {
  Screen screen;
  // The far corner of an 80 x 25 screen, still on it.
  screen.moveCursor(25, 80);
  EXPECT_TRUE(cursorOnScreen(screen, CursorShape::Normal));
  EXPECT_TRUE(cursorOnScreen(screen, CursorShape::Tall));
  EXPECT_FALSE(cursorOnScreen(screen, CursorShape::Hidden));
}

}  // namespace
}  // namespace haulaby
