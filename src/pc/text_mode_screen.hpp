#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace haulaby::pc {

inline constexpr int kTextRows = 25;
inline constexpr int kTextColumns = 80;

// One character cell of the PC's colour text mode with blinking enabled: a code page 437 character, a
// foreground 0..15 (16..31: the same colour, blinking) and a background 0..7.
struct TextCell {
  std::uint8_t character = ' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  bool operator==(const TextCell&) const = default;
};

// Whether text of this foreground attribute blinks: 16..31 are the colours 0..15, blinking.
constexpr bool blinks(std::uint8_t foreground) { return (foreground & 0x10) != 0; }

// Whether (row, column) is a cell of the screen: a cursor anywhere else is not drawn.
constexpr bool onScreen(int row, int column) {
  return row >= 1 && row <= kTextRows && column >= 1 && column <= kTextColumns;
}

// How the cursor looks: none, the PC's two underline scan lines, or the lower half of the cell
// (the shape the line editor shows in insert mode).
enum class CursorShape { Hidden, Normal, Tall };

// What the PC's text mode shows: 80 x 25 cells, the border (overscan) colour and the cursor.
// Rows and columns count from 1; a cursor outside the screen is not drawn.
struct TextModeScreen {
  std::array<TextCell, kTextRows * kTextColumns> cells{};  // row by row from the top left
  std::uint8_t border = 0;                                  // 0..15
  int cursorRow = 1;
  int cursorColumn = 1;
  CursorShape cursorShape = CursorShape::Normal;

  TextCell& at(int row, int column) { return cells[indexOf(row, column)]; }
  const TextCell& at(int row, int column) const { return cells[indexOf(row, column)]; }

  static int indexOf(int row, int column) {
    assert(onScreen(row, column));
    return (row - 1) * kTextColumns + (column - 1);
  }
};

}  // namespace haulaby::pc
