/*
 * Copies the console's screen cell by cell into the PC's text-mode screen, then adds the border
 * colour and the cursor's place and shape.
 */
#include "frontends/text_mode/text_mode_of.hpp"

#include <cstdint>

namespace haulaby {

pc::TextModeScreen textModeOf(const Screen& screen, CursorShape cursor) {
  pc::TextModeScreen text;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = screen.cell(row, column);
      text.at(row, column) = {cell.character, cell.foreground, cell.background};
    }
  }
  // Only the low four bits are kept: a border of 17 becomes 1.
  text.border = static_cast<std::uint8_t>(screen.borderColor() & 0x0F);
  text.cursorRow = screen.cursorRow();
  text.cursorColumn = screen.cursorColumn();
  text.cursorShape = cursor == CursorShape::Normal ? pc::CursorShape::Normal
                     : cursor == CursorShape::Tall ? pc::CursorShape::Tall
                                                   : pc::CursorShape::Hidden;
  return text;
}

}  // namespace haulaby
