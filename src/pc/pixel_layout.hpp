#pragma once

#include <bit>
#include <cstdint>

#include "pc/vga_palette.hpp"

namespace haulaby::pc {

// Where the channels of a colour sit in a 32-bit pixel, as the shift of each 8-bit channel: what the
// rasteriser draws in and the scaler mixes, so that a front end gets pixels in the order its screen
// takes them without a conversion.
struct PixelLayout {
  int redShift = 0;
  int greenShift = 8;
  int blueShift = 16;
  int alphaShift = 24;
  bool operator==(const PixelLayout&) const = default;
};

// Red, green, blue, alpha in this order in memory, whatever the machine's byte order: the byte order of
// a canvas's ImageData and of SDL_PIXELFORMAT_RGBA32.
inline constexpr PixelLayout kRgbaBytes =
    std::endian::native == std::endian::little ? PixelLayout{0, 8, 16, 24} : PixelLayout{24, 16, 8, 0};

constexpr std::uint32_t wordOf(Rgba colour, PixelLayout layout) {
  return std::uint32_t{colour.red} << layout.redShift | std::uint32_t{colour.green} << layout.greenShift |
         std::uint32_t{colour.blue} << layout.blueShift | std::uint32_t{colour.alpha} << layout.alphaShift;
}

constexpr Rgba colourOf(std::uint32_t word, PixelLayout layout) {
  return {static_cast<std::uint8_t>(word >> layout.redShift), static_cast<std::uint8_t>(word >> layout.greenShift),
          static_cast<std::uint8_t>(word >> layout.blueShift), static_cast<std::uint8_t>(word >> layout.alphaShift)};
}

}  // namespace haulaby::pc
