#pragma once

#include <vector>

#include "pc/rasteriser.hpp"
#include "pc/vga_palette.hpp"

namespace haulaby::pc {

// A picture of width x height RGBA pixels, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;
  const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A square picture of `region` of the frame: the region in the middle of a square as large as its
// longer side, the rest filled with `fill`. The region lies inside the frame.
Image squareOf(const Rasteriser& frame, Rect region, Rgba fill);

// The square picture scaled to size x size pixels by area (see area_scaler.hpp), so that lines thinner
// than a pixel of the result still show, softened, at every size, and an enlarged picture keeps its edges.
Image scaledTo(const Image& square, int size);

}  // namespace haulaby::pc
