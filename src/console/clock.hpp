#pragma once

namespace haulaby {

// Port: time. The game reads the wall clock as a time of day; the speaker and the waits measure
// on a steady clock. Sleeping is the key source's business (KeySource::waitUntil), so that a wait
// can still see Ctrl+C and a resized terminal.
class Clock {
 public:
  virtual ~Clock() = default;
  // Steady seconds since an arbitrary start; never goes back.
  virtual double now() = 0;
  // Wall-clock seconds since midnight, with their fraction (0 <= value < 86400).
  virtual double timeOfDay() = 0;
};

}  // namespace haulaby
