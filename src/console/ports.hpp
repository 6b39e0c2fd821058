#pragma once

#include "console/audio_out.hpp"
#include "console/clock.hpp"
#include "console/console_events.hpp"
#include "console/display.hpp"
#include "console/key_source.hpp"
#include "console/random_source.hpp"

namespace haulaby {

// The five ports to a machine, as a main opens them, and who listens to the console (the headless
// runner's transcript; nobody in a real front end). The references must outlive the game played on them.
struct Ports {
  Display& display;
  KeySource& keys;
  Clock& clock;
  AudioOut& audio;
  RandomSource& random;
  ConsoleEvents* events = nullptr;
};

}  // namespace haulaby
