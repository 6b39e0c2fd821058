#include "pc/area_scaler.hpp"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace haulaby::pc {

namespace {

constexpr std::uint32_t kWhole = 256;

// A sum of pixels times weights, in two words whose 16-bit lanes hold every other byte: with weights
// that add up to 256 no lane can carry into the next, so four channels mix with two multiplications.
class Mix {
 public:
  void add(std::uint32_t pixel, std::uint32_t weight) {
    even_ += (pixel & 0x00FF00FFu) * weight;
    odd_ += ((pixel >> 8) & 0x00FF00FFu) * weight;
  }
  // Rounded to the nearest.
  std::uint32_t pixel() const {
    return (((even_ + 0x00800080u) >> 8) & 0x00FF00FFu) | ((odd_ + 0x00800080u) & 0xFF00FF00u);
  }

 private:
  std::uint32_t even_ = 0;
  std::uint32_t odd_ = 0;
};

}  // namespace

AreaScaler::Axis::Axis(int sourceLength, int length) : sourceLength(sourceLength) {
  assert(sourceLength > 0 && length > 0);
  // In units of 1/length of a source pixel, source pixel s spans [s * length, (s + 1) * length) and
  // result pixel i spans [i * sourceLength, (i + 1) * sourceLength): whole numbers, exact at any size.
  const long long n = sourceLength;
  const long long m = length;
  first.reserve(static_cast<std::size_t>(length));
  start.reserve(static_cast<std::size_t>(length) + 1);
  for (long long i = 0; i < m; ++i) {
    const long long from = i * n;
    const long long to = from + n;
    const int firstSource = static_cast<int>(from / m);
    const int lastSource = static_cast<int>((to - 1) / m);
    first.push_back(firstSource);
    start.push_back(static_cast<int>(weights.size()));
    // Each weight is the step between the rounded sums of what the pixels before cover, so that the
    // weights add up to the whole exactly however many there are (and a plain colour stays itself).
    long long covered = 0;
    long long edge = 0;
    for (int s = firstSource; s <= lastSource; ++s) {
      covered += std::min(to, (s + 1) * m) - std::max(from, s * m);
      const long long next = (covered * kWhole + n / 2) / n;
      weights.push_back(static_cast<std::uint16_t>(next - edge));
      edge = next;
    }
  }
  start.push_back(static_cast<int>(weights.size()));
}

void AreaScaler::Axis::reach(int sourceFrom, int sourceTo, int& from, int& to) const {
  sourceFrom = std::max(sourceFrom, 0);
  sourceTo = std::min(sourceTo, sourceLength);
  if (sourceFrom >= sourceTo) {
    from = to = 0;
    return;
  }
  const long long n = sourceLength;
  const long long m = size();
  from = static_cast<int>(sourceFrom * m / n);
  to = static_cast<int>((sourceTo * m + n - 1) / n);
}

AreaScaler::AreaScaler(int sourceWidth, int sourceHeight, int width, int height)
    : columns_(sourceWidth, width), rows_(sourceHeight, height) {}

Rect AreaScaler::reach(Rect sourceArea) const {
  int left = 0, right = 0, top = 0, bottom = 0;
  columns_.reach(sourceArea.x, sourceArea.x + sourceArea.width, left, right);
  rows_.reach(sourceArea.y, sourceArea.y + sourceArea.height, top, bottom);
  if (left >= right || top >= bottom) return {};
  return {left, top, right - left, bottom - top};
}

Rect AreaScaler::scale(const std::uint32_t* source, int sourcePitch, Rect changed, std::uint32_t* target,
                       int targetPitch) {
  const Rect area = reach(changed);
  if (area.empty()) return {};
  // The source rows that the result's rows [area.y, area.y + area.height) mix.
  const int firstRow = rows_.first[area.y];
  const int lastRow = area.y + area.height - 1;
  const int endRow = rows_.first[lastRow] + (rows_.start[lastRow + 1] - rows_.start[lastRow]);
  const auto width = static_cast<std::size_t>(area.width);
  across_.resize(width * static_cast<std::size_t>(endRow - firstRow));

  for (int row = firstRow; row < endRow; ++row) {
    const std::uint32_t* in = source + static_cast<std::ptrdiff_t>(row) * sourcePitch;
    std::uint32_t* out = &across_[static_cast<std::size_t>(row - firstRow) * width];
    for (int x = area.x; x < area.x + area.width; ++x) {
      const int from = columns_.start[x];
      const int to = columns_.start[x + 1];
      const std::uint32_t* pixels = in + columns_.first[x];
      if (to - from == 1) {
        *out++ = *pixels;
        continue;
      }
      Mix mix;
      for (int k = from; k < to; ++k) mix.add(*pixels++, columns_.weights[k]);
      *out++ = mix.pixel();
    }
  }

  for (int y = area.y; y < area.y + area.height; ++y) {
    std::uint32_t* out = target + static_cast<std::ptrdiff_t>(y) * targetPitch + area.x;
    const int from = rows_.start[y];
    const int to = rows_.start[y + 1];
    const std::uint32_t* first = &across_[static_cast<std::size_t>(rows_.first[y] - firstRow) * width];
    // Most rows of an enlarged picture lie inside one source row: a copy.
    if (to - from == 1) {
      std::memcpy(out, first, width * sizeof(std::uint32_t));
      continue;
    }
    for (std::size_t x = 0; x < width; ++x) {
      Mix mix;
      const std::uint32_t* pixel = first + x;
      for (int k = from; k < to; ++k, pixel += width) mix.add(*pixel, rows_.weights[k]);
      out[x] = mix.pixel();
    }
  }
  return area;
}

}  // namespace haulaby::pc
