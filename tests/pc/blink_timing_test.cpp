/*
 * Checks the blink phases of text and cursor as functions of time in seconds, and the moment at
 * which a display next has to be redrawn. The cursor changes every 8 frames and text every 16,
 * both visible from time 0, so each text change falls together with a cursor change. The last test
 * follows the chain a front end would run, from each change to the next.
 */
#include "pc/blink_timing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace haulaby::pc {
namespace {

constexpr double kFrame = 1.0 / 70.0;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(BlinkTiming, CursorBlinksEveryEightFramesAndTextEverySixteen) {
  struct Case {
    double seconds;
    bool text;
    bool cursor;
  };
  // Steps just off a boundary, so that rounding in the multiples of kFrame cannot decide a case.
  const double e = 1e-9;
  // Time just before 0 belongs to the hidden phase, so the phase must round down, not towards
  // zero. An hour is 252000 frames, a whole number of 32-frame cycles, so 20 frames later looks
  // like frame 20: text hidden, cursor visible.
  const std::vector<Case> cases{
      {0.0, true, true},           {8 * kFrame - e, true, true},    {8 * kFrame + e, true, false},
      {16 * kFrame - e, true, false}, {16 * kFrame + e, false, true}, {24 * kFrame + e, false, false},
      {32 * kFrame + e, true, true},  {-e, false, false},             {3600.0 + 20 * kFrame, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(textBlinkVisible(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(cursorVisible(c.seconds), c.cursor) << c.seconds;
  }
}

TEST(BlinkTiming, NextChangeIsTheNextBoundaryOfWhatIsShown) {
  struct Case {
    double now;
    bool textBlinks;
    bool cursorShown;
    double expected;
  };
  // At frame 20 text alone next changes at 32, but a shown cursor brings that forward to 24.
  const std::vector<Case> cases{
      {0.0, false, true, 8 * kFrame},        {0.0, true, true, 8 * kFrame},
      {0.0, true, false, 16 * kFrame},       {20 * kFrame, true, false, 32 * kFrame},
      {20 * kFrame, true, true, 24 * kFrame},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(nextBlinkChange(c.now, c.textBlinks, c.cursorShown), c.expected, 1e-12)
        << c.now << " " << c.textBlinks << " " << c.cursorShown;
  }
  EXPECT_EQ(nextBlinkChange(0.0, false, false), kInfinity) << "nothing blinks: no change to wait for";
  EXPECT_EQ(nextBlinkChange(kInfinity, true, true), kInfinity);
  EXPECT_EQ(nextBlinkChange(std::nan(""), true, true), kInfinity);
}

TEST(BlinkTiming, WakingAtTheNextChangeAlwaysFindsThePhaseChanged) {
  // A front end waits until the next change, draws, and waits again: every wake must see a new phase,
  // or it would wake at once, over and over, at a boundary that rounding put too early.
  for (const double start : {0.0, 1234.5678, 86400.0 * 365, 0.1 / 3}) {
    double now = start;
    for (int wake = 0; wake < 2000; ++wake) {
      const double next = nextBlinkChange(now, true, true);
      ASSERT_GT(next, now);
      ASSERT_LE(next - now, 8 * kFrame + 1e-6);
      ASSERT_NE(cursorVisible(next), cursorVisible(now)) << "at " << next;
      // The largest double below next must still have the old phase, so next is the very first
      // moment of the new one.
      ASSERT_EQ(cursorVisible(std::nextafter(next, 0.0)), cursorVisible(now)) << "no change before " << next;
      now = next;
    }
  }
}

}  // namespace
}  // namespace haulaby::pc
