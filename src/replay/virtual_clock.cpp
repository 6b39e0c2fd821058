/*
 * Keeps simulated time; the time of day wraps to 0 at 86400 seconds.
 */
#include "replay/virtual_clock.hpp"

#include <cmath>

namespace haulaby {

double VirtualClock::timeOfDay() { return std::fmod(startOfDay_ + now_, 86400.0); }

void VirtualClock::advanceTo(double t) {
  if (t > now_) now_ = t;
}

}  // namespace haulaby
