/*
 * Checks the scaling of 32-bit pixel images to other sizes, both whole and for a changed
 * rectangle. The helper scales a complete image with a fresh AreaScaler, and the tests compare its
 * result with exact repeats, a plain colour, the summed weight of single lines, and an image kept
 * up to date piece by piece. Widths also serve as row strides, and the pointers are to the start
 * of the whole images even when a smaller rectangle is scaled.
 */
#include "pc/area_scaler.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace haulaby::pc {
namespace {

using Pixels = std::vector<std::uint32_t>;

Pixels scaled(const Pixels& source, int sourceWidth, int sourceHeight, int width, int height) {
  // Filled beforehand with a value that a pixel left unwritten would still show.
  Pixels target(static_cast<std::size_t>(width) * height, 0xDEADBEEF);
  AreaScaler scaler(sourceWidth, sourceHeight, width, height);
  EXPECT_EQ(scaler.scale(source.data(), sourceWidth, Rect{0, 0, sourceWidth, sourceHeight}, target.data(), width),
            (Rect{0, 0, width, height}));
  return target;
}

// Two columns and three rows stand for each source pixel: target (5, 4) comes from source column
// 2, row 1, which is index 5. The source bytes differ, so a swapped or blended channel would show.
TEST(AreaScaler, AWholeMultipleRepeatsEveryPixel) {
  const Pixels source = {0x11223344, 0xFF000000, 0x00FF00FF, 0x80808080, 0x01020304, 0xA0B0C0D0};  // 3 x 2
  const Pixels target = scaled(source, 3, 2, 6, 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(target[y * 6 + x], source[(y / 3) * 3 + x / 2]) << x << "," << y;
}

TEST(AreaScaler, APlainColourStaysItselfAtEverySize) {
  const std::uint32_t colour = 0x55FF55AA;
  const Pixels source(736 * 416, colour);
  // The sizes cover whole and broken ratios, enlarging and reducing. Weights that did not add up
  // to a full pixel would shift the colour at some of them.
  for (const auto& [width, height] : {std::pair{736, 552}, std::pair{601, 451}, std::pair{2880, 2160}, std::pair{7, 3}}) {
    const Pixels target = scaled(source, 736, 416, width, height);
    EXPECT_EQ(std::count(target.begin(), target.end(), colour), static_cast<long>(target.size())) << width << "x" << height;
  }
}

// A one-pixel white line on black, at every row of the source in turn: summed across the rows of the
// result, every one weighs the same, whatever the ratio and wherever it falls; and each byte is mixed
// on its own, however the channels are laid out.
TEST(AreaScaler, EveryLineKeepsTheSameWeightWhereverItFalls) {
  constexpr int kSource = 416;
  for (const int height : {552, 450, 1300, 300, 2160}) {
    // One source row of 416 spreads over height / 416 target rows: at 552 rows the sum is about
    // 338. The tolerance of 2 leaves room for rounding each target pixel to whole bytes.
    const double expected = 255.0 * height / kSource;
    for (int line = 0; line < kSource; ++line) {
      Pixels source(kSource, 0xFF000000);
      // The two low bytes are full and the third stays 0, so red and green must come out equal and
      // blue must stay 0; any mixing between neighbouring bytes would break that.
      source[line] = 0xFF00FFFF;
      const Pixels target = scaled(source, 1, kSource, 1, height);
      double red = 0, green = 0, blue = 0;
      for (const std::uint32_t pixel : target) {
        red += pixel & 0xFF;
        green += (pixel >> 8) & 0xFF;
        blue += (pixel >> 16) & 0xFF;
        EXPECT_EQ(pixel >> 24, 0xFFu);
      }
      ASSERT_NEAR(red, expected, 2.0) << "line " << line << " on " << height << " rows";
      ASSERT_EQ(green, red);
      ASSERT_EQ(blue, 0);
    }
  }
}

// The target is carried from step to step, so a pixel missed by one partial update stays stale and
// fails the comparison with a full scaling. The fixed seed repeats the same changes on every run.
TEST(AreaScaler, ScalingWhatChangedGivesWhatScalingEverythingGives) {
  std::mt19937 random(11);
  constexpr int kWidth = 73, kHeight = 41;
  Pixels source(kWidth * kHeight);
  for (std::uint32_t& pixel : source) pixel = random();
  for (const auto& [width, height] : {std::pair{100, 75}, std::pair{50, 30}, std::pair{219, 123}}) {
    AreaScaler scaler(kWidth, kHeight, width, height);
    Pixels incremental = scaled(source, kWidth, kHeight, width, height);
    for (int step = 0; step < 50; ++step) {
      // The rectangle may hang over the right or bottom edge: x = 72 with width 9 covers just
      // column 72 of the 73. The pixel loops clip it, but the scaler is given it unclipped.
      const Rect changed{static_cast<int>(random() % kWidth), static_cast<int>(random() % kHeight),
                         1 + static_cast<int>(random() % 9), 1 + static_cast<int>(random() % 5)};
      for (int y = changed.y; y < std::min(kHeight, changed.y + changed.height); ++y)
        for (int x = changed.x; x < std::min(kWidth, changed.x + changed.width); ++x) source[y * kWidth + x] = random();
      const Rect reached = scaler.scale(source.data(), kWidth, changed, incremental.data(), width);
      EXPECT_EQ(reached, scaler.reach(changed));
      ASSERT_EQ(incremental, scaled(source, kWidth, kHeight, width, height)) << width << "x" << height << " step " << step;
    }
  }
}

}  // namespace
}  // namespace haulaby::pc
