#pragma once

namespace haulaby {

// A rectangle of a window's pixels.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelBox&) const = default;
};

// The PC's monitor showed the 720 x 400 text mode (with its border band) stretched to the 4:3 shape of
// its tube; so does the window: the rasteriser's frame at that shape, one frame unit being its width.
inline constexpr int kShapeWidth = 4;
inline constexpr int kShapeHeight = 3;

// Where the frame goes in an area of width x height pixels: the largest 4:3 box that fits, centred; the
// rest is filled with the border colour.
PixelBox frameBox(int width, int height);

// The size a window opens at on a desktop whose usable area is usableWidth x usableHeight: the largest
// whole multiple of the 4:3 frame (frameWidth wide) within about 80 % of that area, so that each frame
// pixel is as wide as a whole number of screen pixels. On a desktop too small for one frame, the
// largest 4:3 size within that 80 %.
PixelBox initialWindowSize(int usableWidth, int usableHeight, int frameWidth);

}  // namespace haulaby
