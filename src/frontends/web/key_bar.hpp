#pragma once

#include <string>
#include <vector>

#include "console/console_events.hpp"

namespace haulaby {

// One key of the bar under the page's screen.
struct KeyBarKey {
  std::string label;  // what the key shows
  char key = 0;       // the game's key a tap types (each of them one character)
  bool wide = false;  // takes the room the others leave (the space bar, Enter)
  bool operator==(const KeyBarKey&) const = default;
};

// The keys a touch screen offers for what the game waits for, and whether the phone's own keyboard
// comes with them (at a typed answer: for text, or with digits first for a number).
struct KeyBar {
  enum class Typing { None, Text, Number };
  std::vector<KeyBarKey> keys;
  Typing typing = Typing::None;
  bool operator==(const KeyBar&) const = default;
};

// The bar for a read: a large Space where the space bar goes on; each key a one-key question takes,
// once, as the question names it (one case of a letter the game takes in either); at a typed answer
// Esc, Backspace and Enter beside the phone's keyboard.
KeyBar keyBarFor(const ReadRequest& request);

}  // namespace haulaby
