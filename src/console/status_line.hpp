#pragma once

#include <string_view>

namespace haulaby {

// Port: one line of text that a front end shows outside the game's 80 x 25 screen, for the programs
// around the game to say something without touching the game's picture ("The game is no longer being
// kept: ...", a player's status). The game itself never writes it. A front end draws it only when it
// changes, and says in its header where it goes.
class StatusLine {
 public:
  virtual ~StatusLine() = default;
  // Shows the text (UTF-8, one line; what does not fit is cut at its end) in place of what was shown;
  // an empty text clears the line.
  virtual void showStatus(std::string_view text) = 0;
};

}  // namespace haulaby
