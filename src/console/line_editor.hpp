#pragma once

#include <functional>
#include <string>

#include "console/display.hpp"
#include "console/screen.hpp"

namespace haulaby {

// The line editor: reads keys until Enter and edits the line on the screen from the cursor on
// (overwrite and insert, Backspace, Del, arrows, End, Ctrl+End, Esc, Tab, the 255-character limit).
// `nextKey` waits for a key with the cursor in the given shape; `beep` sounds the error beep.
// Returns the whole line; the cursor is left after the typed text, before the line break.
std::string editLine(Screen& screen, const std::function<std::string(CursorShape)>& nextKey,
                     const std::function<void()>& beep);

}  // namespace haulaby
