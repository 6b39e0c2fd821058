/*
 * Integer arithmetic for 4:3 boxes: one side is taken from the area and the other derived from it,
 * and the opening size falls back on the same fit when no whole multiple has room.
 */
#include "frontends/sdl/frame_geometry.hpp"

#include <algorithm>

namespace haulaby {

namespace {

// The 4:3 size of the given width, its height rounded to the nearest pixel.
int heightOf(int width) { return (width * kShapeHeight * 2 + kShapeWidth) / (kShapeWidth * 2); }
int widthOf(int height) { return (height * kShapeWidth * 2 + kShapeHeight) / (kShapeHeight * 2); }

}  // namespace

PixelBox frameBox(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  PixelBox box;
  // Cross-multiplied to compare the shapes without a division: 1920 x 1080 gives 5760 >= 4320, so
  // the height limits and the box is 1440 x 1080.
  if (width * kShapeHeight >= height * kShapeWidth) {
    box.height = height;
    box.width = std::min(width, widthOf(height));
  } else {
    box.width = width;
    box.height = std::min(height, heightOf(width));
  }
  box.x = (width - box.width) / 2;
  box.y = (height - box.height) / 2;
  return box;
}

PixelBox initialWindowSize(int usableWidth, int usableHeight, int frameWidth) {
  // Four fifths of the desktop, in whole pixels.
  const int roomWidth = std::max(1, usableWidth * 4 / 5);
  const int roomHeight = std::max(1, usableHeight * 4 / 5);
  const int frameHeight = heightOf(frameWidth);
  // Needs a positive frameWidth. For 720 on 1920 x 1080, the room is 1536 x 864 and the frame 720
  // x 540, so min(2, 1) gives 1.
  const int multiple = std::min(roomWidth / frameWidth, roomHeight / frameHeight);
  if (multiple >= 1) return {0, 0, frameWidth * multiple, frameHeight * multiple};
  const PixelBox fitted = frameBox(roomWidth, roomHeight);
  return {0, 0, fitted.width, fitted.height};
}

}  // namespace haulaby
