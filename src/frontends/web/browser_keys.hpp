#pragma once

#include <string_view>

#include "pc/pc_keys.hpp"

namespace haulaby {

// A key going down in the page, as the browser's KeyboardEvent describes it.
struct BrowserKey {
  std::string_view code;  // the key's place on the keyboard, such as "KeyA", "F5", "ArrowLeft"; or none
  std::string_view key;   // what it types in the keyboard's layout (one character), or its name ("Enter")
  pc::KeyModifiers modifiers;  // Ctrl and Alt without the AltGr that types characters
};

// What the key means to the game: the PC's key for the key and its modifiers; otherwise the character
// it types, when code page 437 has it; otherwise nothing. F11 and F12 are left to the browser (full
// screen, its tools): the game reads neither.
pc::KeyPress keyPressOf(const BrowserKey& key);

}  // namespace haulaby
