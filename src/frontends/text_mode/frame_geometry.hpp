#pragma once

#include "pc/rasteriser.hpp"

namespace haulaby {

// The one geometry of the window, the page and the pictures: the PC's monitor showed the 720 x 400 text
// mode with its border band stretched to the 4:3 shape of its tube, and so does every picture of it here
// (the rasteriser's whole frame, band included, at 4:3).
inline constexpr int kShapeWidth = 4;
inline constexpr int kShapeHeight = 3;

// Where the frame goes in an area of width x height pixels: the largest 4:3 box that fits, centred; the
// rest is the front end's to fill with the border colour.
pc::Rect frameBox(int width, int height);

// The height of the 4:3 frame of this width, to the nearest pixel.
int frameHeightFor(int width);

// The size a window opens at on a desktop whose usable area is usableWidth x usableHeight: the largest
// whole multiple of the 4:3 frame within about 80 % of that area, so that each frame pixel is as wide as
// a whole number of screen pixels. On a desktop too small for one frame, the largest 4:3 size within
// that 80 %.
pc::Rect initialWindowSize(int usableWidth, int usableHeight);

}  // namespace haulaby
