/*
 * Checks the two steps that make a square icon from a drawn screen: scaling a picture by averaging
 * the area under each pixel, and centring a region of the frame in a square of a fill colour.
 * Small pictures with known pixels give results that can be worked out by hand.
 */
#include "pc/icon_image.hpp"

#include <gtest/gtest.h>

#include "pc/text_mode_screen.hpp"

namespace haulaby::pc {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};

// The pixels are listed row by row, and there must be side * side of them.
Image picture(int side, std::initializer_list<Rgba> pixels) { return {side, side, std::vector<Rgba>(pixels)}; }

TEST(IconImage, ScalingAveragesWhatEachPixelCovers) {
  const Image checker = picture(2, {kBlack, kWhite, kWhite, kBlack});
  const Image one = scaledTo(checker, 1);
  // Two black and two white pixels average 127.5, which rounds up to 128.
  EXPECT_EQ(one.at(0, 0), (Rgba{128, 128, 128, 255}));
  // Three pixels onto two: the middle one is shared half and half.
  const Image row = scaledTo(picture(3, {kBlack, kWhite, kBlack, kBlack, kWhite, kBlack, kBlack, kWhite, kBlack}), 2);
  // Each target pixel covers 1.5 columns, a black one and half the white: 0.5 * 255 / 1.5 = 85.
  EXPECT_EQ(row.at(0, 0), (Rgba{85, 85, 85, 255}));
  EXPECT_EQ(row.at(1, 1), (Rgba{85, 85, 85, 255}));
  // Enlarged, the picture keeps its colours and edges.
  const Image big = scaledTo(checker, 4);
  EXPECT_EQ(big.at(0, 0), kBlack);
  EXPECT_EQ(big.at(1, 1), kBlack);
  EXPECT_EQ(big.at(2, 1), kWhite);
  EXPECT_EQ(big.at(3, 3), kBlack);
}

TEST(IconImage, TheSquareHoldsTheRegionInItsMiddle) {
  TextModeScreen screen;
  // A visible cursor could put pixels of another colour into the region.
  screen.cursorShape = CursorShape::Hidden;
  Rasteriser frame;
  frame.draw(screen, BlinkPhases{});
  const Rgba background = frame.pixel(Rasteriser::kBorder, Rasteriser::kBorder);
  // The longer side, 4, sets the square; the 2 spare columns are split into one of red on each
  // side.
  const Image square = squareOf(frame, Rect{Rasteriser::kBorder, Rasteriser::kBorder, 2, 4}, kRed);
  ASSERT_EQ(square.width, 4);
  ASSERT_EQ(square.height, 4);
  for (int y = 0; y < 4; ++y) {
    EXPECT_EQ(square.at(0, y), kRed);
    EXPECT_EQ(square.at(1, y), background);
    EXPECT_EQ(square.at(2, y), background);
    EXPECT_EQ(square.at(3, y), kRed);
  }
}

}  // namespace
}  // namespace haulaby::pc
