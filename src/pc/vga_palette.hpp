#pragma once

#include <array>
#include <cstdint>

namespace haulaby::pc {

// A colour as four bytes in memory order: red, green, blue, alpha.
struct Rgba {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;
  bool operator==(const Rgba&) const = default;
};

inline constexpr int kVgaColourCount = 16;

// The 16 colours of the VGA text modes, by attribute number (0 black .. 15 white), fully opaque.
extern const std::array<Rgba, kVgaColourCount> kVgaPalette;

// The colour of an attribute number; only its low four bits count, as on the PC.
Rgba vgaColour(int index);

}  // namespace haulaby::pc
