#include "pc/icon_image.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace haulaby::pc {

Image squareOf(const Rasteriser& frame, Rect region, Rgba fill) {
  assert(region.x >= 0 && region.y >= 0 && region.x + region.width <= Rasteriser::kWidth &&
         region.y + region.height <= Rasteriser::kHeight);
  const int side = std::max(region.width, region.height);
  Image square{side, side, std::vector<Rgba>(static_cast<std::size_t>(side) * side, fill)};
  const int left = (side - region.width) / 2;
  const int top = (side - region.height) / 2;
  for (int y = 0; y < region.height; ++y)
    for (int x = 0; x < region.width; ++x)
      square.pixels[static_cast<std::size_t>(top + y) * side + left + x] = frame.pixel(region.x + x, region.y + y);
  return square;
}

Image scaledTo(const Image& square, int size) {
  assert(square.width == square.height && square.width > 0 && size > 0);
  const double step = static_cast<double>(square.width) / size;  // source pixels per pixel of the result
  Image result{size, size, std::vector<Rgba>(static_cast<std::size_t>(size) * size)};
  // How much of source pixel i the span [from, to) covers.
  auto overlap = [](int i, double from, double to) { return std::max(0.0, std::min(to, i + 1.0) - std::max(from, double(i))); };
  for (int y = 0; y < size; ++y) {
    const double top = y * step;
    const double bottom = top + step;
    for (int x = 0; x < size; ++x) {
      const double left = x * step;
      const double right = left + step;
      double sums[4] = {0, 0, 0, 0};
      double total = 0;
      for (int sy = static_cast<int>(top); sy < square.height && sy < bottom; ++sy) {
        const double wy = overlap(sy, top, bottom);
        for (int sx = static_cast<int>(left); sx < square.width && sx < right; ++sx) {
          const double weight = wy * overlap(sx, left, right);
          const Rgba& p = square.at(sx, sy);
          sums[0] += weight * p.red;
          sums[1] += weight * p.green;
          sums[2] += weight * p.blue;
          sums[3] += weight * p.alpha;
          total += weight;
        }
      }
      auto channel = [&](int i) { return static_cast<std::uint8_t>(std::lround(sums[i] / total)); };
      result.pixels[static_cast<std::size_t>(y) * size + x] = {channel(0), channel(1), channel(2), channel(3)};
    }
  }
  return result;
}

}  // namespace haulaby::pc
