#pragma once

#include "console/display.hpp"

namespace haulaby {

class Screen;

enum class SoundMode { Foreground, Background };

// What the console tells an observer (the headless runner's transcript). Every call has an empty
// default, so an observer listens only to what it needs.
class ConsoleEvents {
 public:
  virtual ~ConsoleEvents() = default;
  // The console that reports here exists; `screen` is its text screen, valid as long as the console.
  virtual void consoleOpened(const Screen& /*screen*/) {}
  // The console that reports here is going (the game ended, or an end forced from outside unwinds
  // through it); `screen` is its text screen as the player last saw it, valid only during this call.
  virtual void consoleClosing(const Screen& /*screen*/) {}
  // The game asked the speaker for a tone; the length is carried to 1/32 of a tick.
  virtual void toneRequested(int /*frequency*/, int /*lengthIn32ndTicks*/) {}
  // The game asked for a tone of length 0: silence now, drop what waits.
  virtual void toneStopped() {}
  // The music notation set a mode (also the one already in force).
  virtual void modeSet(SoundMode) {}
  // A timed pause of this many whole seconds begins; the screen is as the player reads it.
  virtual void pauseBegins(int /*seconds*/) {}
  // The game is about to take a key, and shows the cursor in this shape while it waits for one.
  virtual void keyAwaited(CursorShape) {}
};

}  // namespace haulaby
