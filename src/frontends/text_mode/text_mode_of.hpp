#pragma once

#include "console/display.hpp"
#include "console/screen.hpp"
#include "pc/text_mode_screen.hpp"

namespace haulaby {

// The console's screen in the PC's terms, with the cursor the player sees: what the window, the page
// and the pictures hand the rasteriser.
pc::TextModeScreen textModeOf(const Screen& screen, CursorShape cursor);

}  // namespace haulaby
