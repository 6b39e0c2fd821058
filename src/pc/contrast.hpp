#pragma once

#include "pc/vga_palette.hpp"

namespace haulaby::pc {

// The relative luminance of a colour (WCAG 2): 0 for black, 1 for white, from linear-light sRGB.
double relativeLuminance(Rgba colour);

// The contrast ratio of two colours (WCAG 2): 1 for two alike, 21 for black and white; 4.5 is the
// least that text of any size may have (success criterion 1.4.3). The order does not matter.
double contrastRatio(Rgba a, Rgba b);

}  // namespace haulaby::pc
