#pragma once

#include <cstdint>
#include <vector>

#include "pc/rasteriser.hpp"

namespace haulaby::pc {

// Scales a picture of 32-bit pixels to another size by area: each pixel of the result is the mean of
// the part of the source under it, each source pixel weighted by how much of it that is. Each of a
// pixel's four bytes is mixed on its own, so that every layout of the channels scales alike.
//
// That is the sharp way to show pixels at a size that is no whole multiple: enlarged, a result pixel
// mixes colours only where two source pixels meet inside it (covering a picture enlarged k times is
// covering the picture itself, so the whole-number step needs no pass of its own); every stroke keeps
// the same weight, its intensity summed across the pixels it covers, wherever it falls; and made
// smaller, no row or column of the source is dropped.
class AreaScaler {
 public:
  AreaScaler() = default;
  AreaScaler(int sourceWidth, int sourceHeight, int width, int height);

  int width() const { return columns_.size(); }
  int height() const { return rows_.size(); }

  // The rectangle of the result that the source rectangle reaches (clipped to the source).
  Rect reach(Rect sourceArea) const;

  // Writes into `target` (height rows of targetPitch words) every pixel of the result that the `changed`
  // rectangle of `source` (sourcePitch words a row) reaches, and returns their rectangle.
  Rect scale(const std::uint32_t* source, int sourcePitch, Rect changed, std::uint32_t* target, int targetPitch);

 private:
  // How the pixels of one axis of the result take the source's: result pixel i mixes the source
  // pixels from first[i] on with the weights from weights[start[i]] to weights[start[i + 1]]
  // (out of 256, adding up to 256).
  struct Axis {
    Axis() = default;
    Axis(int sourceLength, int length);
    int size() const { return static_cast<int>(first.size()); }
    // The result pixels [from, to) that the source pixels [sourceFrom, sourceTo) reach.
    void reach(int sourceFrom, int sourceTo, int& from, int& to) const;

    int sourceLength = 0;
    std::vector<int> first;
    std::vector<int> start;
    std::vector<std::uint16_t> weights;
  };

  Axis columns_;
  Axis rows_;
  std::vector<std::uint32_t> across_;  // the source rows a scale needs, already scaled across
};

}  // namespace haulaby::pc
