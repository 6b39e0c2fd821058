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

// The band under the frame is one text row of it high; the two take the largest frame that leaves the
// band its room, centred together.
TEST(FrameGeometry, LeavesRoomForTheStatusBandUnderTheFrame) {
  struct Case {
    int width, height;
    FrameAndBand expected;
  };
  const Case cases[] = {
      {736, 573, {{0, 0, 736, 552}, {0, 552, 736, 21}}},          // the window as it opens
      {736, 552, {{13, 0, 709, 532}, {13, 532, 709, 20}}},        // a 4:3 area: narrower, bands at the sides
      {1600, 1200, {{29, 0, 1541, 1156}, {29, 1156, 1541, 44}}},
      {500, 801, {{0, 206, 500, 375}, {0, 581, 500, 14}}},         // taller: the two centred
      {1920, 1080, {{266, 0, 1387, 1040}, {266, 1040, 1387, 40}}}, // a 16:9 screen in full screen
      {0, 500, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(frameAndBand(c.width, c.height), c.expected) << c.width << " x " << c.height;
    const FrameAndBand laidOut = frameAndBand(c.width, c.height);
    EXPECT_EQ(laidOut.band.height, statusBandHeightFor(laidOut.frame.height));
  }
  EXPECT_EQ(statusBandHeightFor(416), 16);
  EXPECT_EQ(statusBandHeightFor(552), 21);
}

TEST(FrameGeometry, OpensAtTheLargestWholeMultipleOfTheFrameInFourFifthsOfTheDesktop) {
  struct Case {
    int usableWidth, usableHeight;
    int width, height;
  };
  const Case cases[] = {
      {1280, 1024, 736, 573},    // 1024 x 819 holds one 736 x 552 frame, and its band of 21
      {1920, 1040, 736, 573},    // 1536 x 832: two would be 1104 high
      {2560, 1400, 1472, 1146},  // 2048 x 1120 holds two
      {3840, 2120, 2208, 1720},  // three, the band beyond the four fifths but on the desktop
      {2208, 1690, 1472, 1146},  // three would leave the band no room on the desktop
      {800, 600, 616, 480},      // not one: the largest 4:3 frame with its band in 640 x 480
  };
  for (const Case& c : cases) {
    const pc::Rect size = initialWindowSize(c.usableWidth, c.usableHeight);
    EXPECT_EQ(size.width, c.width) << c.usableWidth << " x " << c.usableHeight;
    EXPECT_EQ(size.height, c.height) << c.usableWidth << " x " << c.usableHeight;
  }
}

}  // namespace
}  // namespace haulaby
