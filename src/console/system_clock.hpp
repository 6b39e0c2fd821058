#pragma once

#include "console/clock.hpp"

namespace haulaby {

// The machine's clocks: the steady clock for waits and tones, the local wall clock for the time of day.
class SystemClock final : public Clock {
 public:
  double now() override;
  double timeOfDay() override;
};

}  // namespace haulaby
