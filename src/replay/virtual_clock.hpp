#pragma once

#include "console/clock.hpp"

namespace haulaby {

// Steady time that moves only when the machine waits, and jumps to the end of every wait at once.
// The wall clock reads the time of day the run started at plus the steady time.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double startOfDay = 12 * 3600.0) : startOfDay_(startOfDay) {}
  double now() override { return now_; }
  double timeOfDay() override;
  // Moves the steady time on to `t`; never back.
  void advanceTo(double t);

 private:
  double startOfDay_;
  double now_ = 0;
};

}  // namespace haulaby
