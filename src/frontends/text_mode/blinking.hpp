#pragma once

#include "console/display.hpp"
#include "console/screen.hpp"

namespace haulaby {

// What of a screen blinks by itself, for every front end that blinks it on the PC's blink clock: the
// rules are the PC's (see pc/text_mode_screen.hpp), asked of the console's screen.

// Whether any text on the screen blinks (a foreground of 16..31).
bool hasBlinkingText(const Screen& screen);

// Whether the player sees a cursor: one of a visible shape, on a cell of the screen.
bool cursorOnScreen(const Screen& screen, CursorShape cursor);

}  // namespace haulaby
