#pragma once

#include "console/display.hpp"
#include "fuzz/fuzz_failure.hpp"
#include "invariants/screen_invariants.hpp"

namespace haulaby::fuzz {

// Shows nothing, but holds every screen the game presents to the rules of the PC text screen.
class CheckedDisplay final : public Display {
 public:
  void present(const Screen& screen, CursorShape) override { require(watch_.check(screen)); }

 private:
  invariants::ScreenWatch watch_;
};

}  // namespace haulaby::fuzz
