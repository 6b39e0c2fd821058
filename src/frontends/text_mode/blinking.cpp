/*
 * Answers, from a screen's cells and cursor position, whether text blinks or a cursor shows; the
 * scan counts from 1 and stops at the first hit.
 */
#include "frontends/text_mode/blinking.hpp"

#include "pc/text_mode_screen.hpp"

namespace haulaby {

bool hasBlinkingText(const Screen& screen) {
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column)
      if (pc::blinks(screen.cell(row, column).foreground)) return true;
  return false;
}

bool cursorOnScreen(const Screen& screen, CursorShape cursor) {
  return cursor != CursorShape::Hidden && pc::onScreen(screen.cursorRow(), screen.cursorColumn());
}

}  // namespace haulaby
