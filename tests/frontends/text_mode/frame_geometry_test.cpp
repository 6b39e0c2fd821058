#include "frontends/text_mode/frame_geometry.hpp"

#include <gtest/gtest.h>

namespace haulaby {
namespace {

TEST(FrameGeometry, PutsTheLargestFourByThreeBoxInTheMiddle) {
  struct Case {
    int width, height;
    pc::Rect expected;
  };
  const Case cases[] = {
      {736, 552, {0, 0, 736, 552}},       // exactly 4:3
      {801, 500, {67, 0, 667, 500}},      // wider: bands left and right (500 x 4/3 = 666.7)
      {500, 801, {0, 213, 500, 375}},     // taller: bands above and below
      {1920, 1080, {240, 0, 1440, 1080}}, // a 16:9 screen in full screen
      {1, 1, {0, 0, 1, 1}},
      {0, 500, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(frameBox(c.width, c.height), c.expected) << c.width << " x " << c.height;
}

TEST(FrameGeometry, OpensAtTheLargestWholeMultipleOfTheFrameInFourFifthsOfTheDesktop) {
  struct Case {
    int usableWidth, usableHeight;
    int width, height;
  };
  const Case cases[] = {
      {1280, 1024, 736, 552},    // 1024 x 819 holds one 736 x 552 frame
      {1920, 1040, 736, 552},    // 1536 x 832: two would be 1104 high
      {2560, 1400, 1472, 1104},  // 2048 x 1120 holds two
      {3840, 2120, 2208, 1656},  // three
      {800, 600, 640, 480},      // not one: the largest 4:3 size in 640 x 480
  };
  for (const Case& c : cases) {
    const pc::Rect size = initialWindowSize(c.usableWidth, c.usableHeight);
    EXPECT_EQ(size.width, c.width) << c.usableWidth << " x " << c.usableHeight;
    EXPECT_EQ(size.height, c.height) << c.usableWidth << " x " << c.usableHeight;
  }
}

}  // namespace
}  // namespace haulaby
