#include "pc/blink_timing.hpp"

#include <cmath>
#include <limits>

namespace haulaby::pc {

namespace {

// The number of the phase this time falls in; even phases are the visible ones.
double phaseNumber(double seconds, int framesPerPhase) {
  return std::floor(seconds * kVerticalFrequency / framesPerPhase);
}

bool visibleInPhase(double seconds, int framesPerPhase) {
  return std::fmod(phaseNumber(seconds, framesPerPhase), 2.0) == 0.0;
}

double nextPhaseStart(double now, int framesPerPhase) {
  const double phase = phaseNumber(now, framesPerPhase);
  double start = (phase + 1.0) * framesPerPhase / kVerticalFrequency;
  // Rounding can put the computed boundary a hair off the first time of the next phase. Too early, the
  // caller's wait would wake to the same phase again and again; so move to the first time that
  // phaseNumber puts in the next phase. A few steps suffice at the magnitudes of a steady clock; the
  // bound keeps absurd ones finite.
  constexpr double kUp = std::numeric_limits<double>::infinity();
  for (int step = 0; step < 64 && phaseNumber(start, framesPerPhase) <= phase; ++step) {
    start = std::nextafter(start, kUp);
  }
  for (int step = 0; step < 64; ++step) {
    const double earlier = std::nextafter(start, -kUp);
    if (earlier <= now || phaseNumber(earlier, framesPerPhase) <= phase) {
      break;
    }
    start = earlier;
  }
  return start;
}

}  // namespace

bool textBlinkVisible(double seconds) { return visibleInPhase(seconds, kTextBlinkFramesPerPhase); }

bool cursorVisible(double seconds) { return visibleInPhase(seconds, kCursorFramesPerPhase); }

double nextBlinkChange(double now, bool textBlinks, bool cursorShown) {
  if (!std::isfinite(now)) {
    return std::numeric_limits<double>::infinity();
  }
  // Every text blink boundary is also a cursor boundary, so the cursor's is the earlier one.
  if (cursorShown) {
    return nextPhaseStart(now, kCursorFramesPerPhase);
  }
  if (textBlinks) {
    return nextPhaseStart(now, kTextBlinkFramesPerPhase);
  }
  return std::numeric_limits<double>::infinity();
}

}  // namespace haulaby::pc
