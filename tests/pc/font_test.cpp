#include "pc/font.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace haulaby::pc {
namespace {

bool blank(const Glyph& glyph) {
  return std::all_of(glyph.begin(), glyph.end(), [](std::uint8_t line) { return line == 0; });
}

TEST(Font, OnlyTheThreeBlankCharactersHaveNoPixels) {
  for (int character = 0; character < kGlyphCount; ++character) {
    const bool expectedBlank = character == 0x00 || character == 0x20 || character == 0xFF;
    EXPECT_EQ(blank(kCodePage437Font[character]), expectedBlank) << "character " << std::hex << character;
  }
}

TEST(Font, GlyphsStandInCodePage437Order) {
  Glyph full;
  full.fill(0xFF);
  EXPECT_EQ(kCodePage437Font[0xDB], full) << "full block";

  // The single horizontal line fills one scan line edge to edge, the double one two.
  const auto fullLines = [](const Glyph& glyph) { return std::count(glyph.begin(), glyph.end(), 0xFF); };
  EXPECT_EQ(fullLines(kCodePage437Font[0xC4]), 1);
  EXPECT_EQ(std::count(kCodePage437Font[0xC4].begin(), kCodePage437Font[0xC4].end(), 0), kGlyphHeight - 1);
  EXPECT_EQ(fullLines(kCodePage437Font[0xCD]), 2);

  // The half blocks: left and right halves on every line; lower and upper halves share no line and
  // fill the cell together.
  for (int line = 0; line < kGlyphHeight; ++line) {
    EXPECT_EQ(kCodePage437Font[0xDD][line], 0xF0) << "left half, line " << line;
    EXPECT_EQ(kCodePage437Font[0xDE][line], 0x0F) << "right half, line " << line;
    EXPECT_EQ(kCodePage437Font[0xDC][line] ^ kCodePage437Font[0xDF][line], 0xFF) << "line " << line;
  }

  // 'A', bit 7 the leftmost column: a point on top, the crossbar below the middle.
  const Glyph letterA{0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0xC6, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(kCodePage437Font[0x41], letterA);
}

}  // namespace
}  // namespace haulaby::pc
