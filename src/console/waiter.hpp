#pragma once

#include <limits>

#include "console/clock.hpp"
#include "console/display.hpp"
#include "console/key_source.hpp"
#include "console/screen.hpp"

namespace haulaby {

inline constexpr double kForever = std::numeric_limits<double>::infinity();

// Every wait of the console goes through here: the screen is presented first, so the player always
// sees the latest screen, and nothing is drawn in between two waits.
class Waiter {
 public:
  Waiter(const Screen& screen, Display& display, KeySource& keys, Clock& clock)
      : screen_(screen), display_(display), keys_(keys), clock_(clock) {}

  // Presents the screen, then returns at the steady time `deadline` or, with wakeOnKey, when a key is ready.
  void waitUntil(double deadline, bool wakeOnKey, CursorShape cursor = CursorShape::Hidden) {
    display_.present(screen_, cursor);
    keys_.waitUntil(deadline, wakeOnKey);
  }
  double now() { return clock_.now(); }
  Clock& clock() { return clock_; }
  KeySource& keys() { return keys_; }

 private:
  const Screen& screen_;
  Display& display_;
  KeySource& keys_;
  Clock& clock_;
};

}  // namespace haulaby
