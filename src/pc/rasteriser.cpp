#include "pc/rasteriser.hpp"

#include <algorithm>
#include <array>

#include "pc/font.hpp"

namespace haulaby::pc {

namespace {

constexpr int kCellCount = kTextRows * kTextColumns;

enum CursorLines : std::uint32_t { kNoCursor = 0, kUnderline = 1, kLowerHalf = 2 };

// The first scan line the cursor covers: the PC's underline is the cell's last two lines, its tall
// cursor the lower half.
constexpr int kUnderlineTop = 14;
constexpr int kLowerHalfTop = 8;

// Everything that decides a cell's pixels, in one number, so that comparing two says whether the cell
// must be drawn again: character, foreground colour, background, whether the foreground shows in this
// blink phase, and which cursor lines cover it.
std::uint32_t cellLook(const TextCell& cell, bool textVisible, std::uint32_t cursor) {
  const std::uint32_t foregroundShown = !blinks(cell.foreground) || textVisible;
  return std::uint32_t{cell.character} | (std::uint32_t{cell.foreground & 0x0Fu} << 8) |
         (std::uint32_t{cell.background & 0x07u} << 12) | (foregroundShown << 15) | (cursor << 16);
}

// For every four columns of a pattern (the leftmost in bit 3), a word per column: all ones where lit.
constexpr std::array<std::array<std::uint32_t, 4>, 16> kNibbleMasks = [] {
  std::array<std::array<std::uint32_t, 4>, 16> masks{};
  for (unsigned nibble = 0; nibble < 16; ++nibble) {
    for (unsigned x = 0; x < 4; ++x) {
      masks[nibble][x] = (nibble >> (3 - x)) & 1u ? 0xFFFFFFFFu : 0u;
    }
  }
  return masks;
}();

// The VGA's ninth column: the line-drawing characters 0xC0..0xDF repeat their eighth column into it, so
// that horizontal lines join from cell to cell; every other character leaves it in the background.
std::uint16_t ninthColumnPattern(int character, std::uint8_t line) {
  const std::uint16_t eight = static_cast<std::uint16_t>(line) << 1;
  const bool repeats = character >= 0xC0 && character <= 0xDF;
  return repeats ? static_cast<std::uint16_t>(eight | (line & 1u)) : eight;
}

}  // namespace

Rasteriser::Rasteriser(PixelLayout layout)
    : layout_(layout),
      frame_(static_cast<std::size_t>(kWidth) * kHeight),
      patterns_(static_cast<std::size_t>(kGlyphCount) * kGlyphHeight),
      looks_(kCellCount) {
  for (int i = 0; i < kVgaColourCount; ++i) {
    palette_[i] = wordOf(kVgaPalette[i], layout_);
  }
  for (int character = 0; character < kGlyphCount; ++character) {
    for (int line = 0; line < kGlyphHeight; ++line) {
      patterns_[character * kGlyphHeight + line] =
          ninthColumnPattern(character, kCodePage437Font[character][line]);
    }
  }
}

Rgba Rasteriser::pixel(int x, int y) const {
  return colourOf(frame_[static_cast<std::size_t>(y) * kWidth + x], layout_);
}

void Rasteriser::drawBorder(std::uint32_t colour) {
  std::uint32_t* frame = frame_.data();
  std::fill(frame, frame + kBorder * kWidth, colour);
  for (int y = kBorder; y < kBorder + kTextHeight; ++y) {
    std::fill_n(frame + y * kWidth, kBorder, colour);
    std::fill_n(frame + y * kWidth + kBorder + kTextWidth, kBorder, colour);
  }
  std::fill(frame + (kBorder + kTextHeight) * kWidth, frame + kHeight * kWidth, colour);
}

void Rasteriser::drawCell(int index, std::uint32_t look) {
  const std::uint32_t foreground = palette_[(look >> 8) & 0x0Fu];
  const std::uint32_t background = palette_[(look >> 12) & 0x07u];
  const std::uint32_t difference = foreground ^ background;
  const bool foregroundShown = (look >> 15) & 1u;
  const std::uint32_t cursor = look >> 16;
  const int cursorTop = cursor == kUnderline ? kUnderlineTop : cursor == kLowerHalf ? kLowerHalfTop : kCellHeight;
  const std::uint16_t* patterns = &patterns_[(look & 0xFFu) * kGlyphHeight];

  const int row = index / kTextColumns;
  const int column = index % kTextColumns;
  std::uint32_t* out = &frame_[static_cast<std::size_t>(kBorder + row * kCellHeight) * kWidth + kBorder +
                               column * kCellWidth];
  for (int line = 0; line < kCellHeight; ++line, out += kWidth) {
    // The cursor covers its lines whole, in the foreground colour, whether or not the text shows.
    const unsigned pattern = line >= cursorTop ? 0x1FFu : foregroundShown ? patterns[line] : 0u;
    // Branch-free, four columns a lookup: a lit column takes every bit in which the foreground differs
    // from the background.
    const auto& left = kNibbleMasks[pattern >> 5];
    const auto& middle = kNibbleMasks[(pattern >> 1) & 0x0Fu];
    for (int x = 0; x < 4; ++x) {
      out[x] = background ^ (difference & left[x]);
      out[4 + x] = background ^ (difference & middle[x]);
    }
    out[8] = background ^ (difference & (0u - (pattern & 1u)));
  }
}

Rect Rasteriser::draw(const TextModeScreen& screen, BlinkPhases phases) {
  const bool everything = !drawn_;
  const int border = screen.border & 0x0F;
  const bool borderChanged = everything || border != border_;
  if (borderChanged) {
    drawBorder(palette_[border]);
    border_ = border;
  }

  const bool cursorOnScreen = onScreen(screen.cursorRow, screen.cursorColumn);
  std::uint32_t cursorLines = kNoCursor;
  if (cursorOnScreen && phases.cursorVisible) {
    cursorLines = screen.cursorShape == CursorShape::Normal ? kUnderline
                  : screen.cursorShape == CursorShape::Tall ? kLowerHalf
                                                            : kNoCursor;
  }
  const int cursorIndex = cursorOnScreen ? (screen.cursorRow - 1) * kTextColumns + (screen.cursorColumn - 1) : -1;

  int top = kTextRows, bottom = -1, left = kTextColumns, right = -1;
  for (int index = 0; index < kCellCount; ++index) {
    const std::uint32_t look =
        cellLook(screen.cells[index], phases.textVisible, index == cursorIndex ? cursorLines : kNoCursor);
    if (everything || look != looks_[index]) {
      drawCell(index, look);
      looks_[index] = look;
      const int row = index / kTextColumns;
      const int column = index % kTextColumns;
      top = std::min(top, row);
      bottom = std::max(bottom, row);
      left = std::min(left, column);
      right = std::max(right, column);
    }
  }
  drawn_ = true;

  if (borderChanged) {
    return Rect{0, 0, kWidth, kHeight};
  }
  if (bottom < 0) {
    return Rect{};
  }
  return Rect{kBorder + left * kCellWidth, kBorder + top * kCellHeight, (right - left + 1) * kCellWidth,
              (bottom - top + 1) * kCellHeight};
}

}  // namespace haulaby::pc
