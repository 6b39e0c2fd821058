#pragma once

#include <optional>
#include <string>

#include "console/screen.hpp"

namespace haulaby::invariants {

// What a PC text screen can show: 80 x 25 cells, each row 80 characters, the cursor on a cell,
// foreground colours 0..31 (16..31 blinking), background 0..7, border 0..15, and the current
// colours within the same ranges. Gives the first broken rule, or nothing.
std::optional<std::string> checkScreen(const Screen& screen);

// checkScreen for a screen that is shown again and again: rows that are as they were at the last
// check (most of them, at every key echoed and every tone of a tune) are not checked again.
class ScreenWatch {
 public:
  std::optional<std::string> check(const Screen& screen);

 private:
  std::optional<Screen> last_;
};

}  // namespace haulaby::invariants
