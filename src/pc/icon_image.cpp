/*
 * Cuts a region out of the drawn frame, centres it on a filled square and resamples such a square
 * to a requested size; a region with both sides 0 gives a 0 x 0 picture, which scaledTo's
 * assertion rejects.
 */
#include "pc/icon_image.hpp"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "pc/area_scaler.hpp"
#include "pc/pixel_layout.hpp"

namespace haulaby::pc {

Image squareOf(const Rasteriser& frame, Rect region, Rgba fill) {
  assert(region.x >= 0 && region.y >= 0 && region.x + region.width <= Rasteriser::kWidth &&
         region.y + region.height <= Rasteriser::kHeight);
  const int side = std::max(region.width, region.height);
  Image square{side, side, std::vector<Rgba>(static_cast<std::size_t>(side) * side, fill)};
  // At least one margin is 0, and an odd remainder leaves the extra column right or the extra row
  // below: the whole 736 x 416 frame gets left 0 and top 160.
  const int left = (side - region.width) / 2;
  const int top = (side - region.height) / 2;
  for (int y = 0; y < region.height; ++y)
    for (int x = 0; x < region.width; ++x)
      square.pixels[static_cast<std::size_t>(top + y) * side + left + x] = frame.pixel(region.x + x, region.y + y);
  return square;
}

Image scaledTo(const Image& square, int size) {
  assert(square.width == square.height && square.width > 0 && size > 0);
  // The scaler mixes 32-bit pixels; the colours go in and out in the layout of their bytes.
  std::vector<std::uint32_t> source(square.pixels.size());
  // Packing and unpacking must share one layout or channels would swap; it need not be the
  // frame's, as pixel() has already undone that.
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = wordOf(square.pixels[i], kRgbaBytes);
  // Widening size first keeps the product out of int, where a large one would overflow.
  std::vector<std::uint32_t> scaled(static_cast<std::size_t>(size) * size);
  AreaScaler(square.width, square.width, size, size)
      .scale(source.data(), square.width, Rect{0, 0, square.width, square.width}, scaled.data(), size);
  Image result{size, size, std::vector<Rgba>(scaled.size())};
  for (std::size_t i = 0; i < scaled.size(); ++i) result.pixels[i] = colourOf(scaled[i], kRgbaBytes);
  return result;
}

}  // namespace haulaby::pc
