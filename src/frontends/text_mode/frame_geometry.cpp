/*
 * Fits the 4:3 frame into pixel areas in integer arithmetic: frameBox takes the side that limits
 * the frame and derives the other, and initialWindowSize tries whole multiples before falling back
 * on frameBox.
 */
#include "frontends/text_mode/frame_geometry.hpp"

#include <algorithm>

namespace haulaby {

namespace {

// Adding half the divisor first rounds to nearest: height 400 gives 3203 / 6 = 533.
int widthFor(int height) { return (height * kShapeWidth * 2 + kShapeHeight) / (kShapeHeight * 2); }

}  // namespace

int frameHeightFor(int width) { return (width * kShapeHeight * 2 + kShapeWidth) / (kShapeWidth * 2); }

pc::Rect frameBox(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  pc::Rect box;
  // Cross-multiplied to compare the ratios without dividing: 1920 x 1080 gives 5760 >= 4320, so
  // the height limits and the box is 1440 wide at x 240.
  if (width * kShapeHeight >= height * kShapeWidth) {
    box.height = height;
    box.width = std::min(width, widthFor(height));
  } else {
    box.width = width;
    box.height = std::min(height, frameHeightFor(width));
  }
  box.x = (width - box.width) / 2;
  box.y = (height - box.height) / 2;
  return box;
}

pc::Rect initialWindowSize(int usableWidth, int usableHeight) {
  constexpr int kFrameWidth = pc::Rasteriser::kWidth;
  // Four fifths of the desktop, in whole pixels.
  const int roomWidth = std::max(1, usableWidth * 4 / 5);
  const int roomHeight = std::max(1, usableHeight * 4 / 5);
  const int frameHeight = frameHeightFor(kFrameWidth);
  const int multiple = std::min(roomWidth / kFrameWidth, roomHeight / frameHeight);
  if (multiple >= 1) return {0, 0, kFrameWidth * multiple, frameHeight * multiple};
  const pc::Rect fitted = frameBox(roomWidth, roomHeight);
  return {0, 0, fitted.width, fitted.height};
}

}  // namespace haulaby
