#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace haulaby {

// The rule for which typed characters become keys, for the front ends that receive text as UTF-8
// (SDL's text events, a browser's key values).

// The game's key for one typed character: its code page 437 byte; "" for a character the code page
// cannot show, for a control character (those come as keys of their own) and for anything that is
// not exactly one character (a key's name such as "Enter", a broken sequence).
std::string typedKey(std::string_view character);

// The game's keys for a run of typed text: one for each character that typedKey makes a key.
std::vector<std::string> typedKeys(std::string_view utf8);

}  // namespace haulaby
