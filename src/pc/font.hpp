#pragma once

#include <array>
#include <cstdint>

namespace haulaby::pc {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;
inline constexpr int kGlyphCount = 256;

// One glyph: a byte per scan line from the top, bit 7 the leftmost of its eight columns.
using Glyph = std::array<std::uint8_t, kGlyphHeight>;

// The 256 glyphs of code page 437 at 8 x 16, in code page order. The table is generated at build time
// from the console-data package's default8x16 font (GPL-2); no program reads a font file at run time.
extern const std::array<Glyph, kGlyphCount> kCodePage437Font;

}  // namespace haulaby::pc
