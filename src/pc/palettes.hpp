#pragma once

#include <array>
#include <string>
#include <string_view>

#include "pc/vga_palette.hpp"

namespace haulaby::pc {

// The 16 text colours by attribute number in one look, and the name that chooses it (--palette NAME).
struct Palette {
  std::string_view name;
  const std::array<Rgba, kVgaColourCount>* colours;
  Rgba colour(int index) const { return (*colours)[static_cast<unsigned>(index) & 0x0Fu]; }
};

// The looks a player can choose, the PC's own first:
// - "pc": the VGA's colours (the default);
// - "high-contrast": every pair of colours the game writes a character in stands at 4.5:1 or more;
// - "amber", "green", "white": monochrome monitors, every colour a brightness of the phosphor, and
//   every such pair as readable as in high-contrast.
extern const std::array<Palette, 5> kPalettes;

// The PC's own palette.
const Palette& defaultPalette();
// The palette of that name, or null when there is none.
const Palette* findPalette(std::string_view name);
// The names, for a usage or an error message: "pc, high-contrast, amber, green, white".
std::string paletteNames();

}  // namespace haulaby::pc
