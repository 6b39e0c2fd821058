#pragma once

#include <string>

#include "console/display.hpp"

namespace haulaby {

class Screen;
struct Cell;

enum class SoundMode { Foreground, Background };

// What a read of the keyboard waits for, as the console knows it when the read begins: the front ends
// that offer keys of their own (a phone's key bar) and the spoken stream learn it from here.
struct ReadRequest {
  enum class Kind {
    AnyKey,      // one key, whichever the game takes
    KeyFrom,     // one key of `accepted` (the game ignores the others)
    SpaceBar,    // the space bar; the game ignores every other key
    TextLine,    // a line of text, ended by Enter
    NumberLine,  // a number typed on a line, ended by Enter
  };
  Kind kind = Kind::AnyKey;
  // For KeyFrom: the keys that answer, each a one-character key, in the order the question names them
  // (both cases of a letter where the game takes either).
  std::string accepted;
  // The read gives up when no key comes within a moment, and the game draws something new before it
  // asks again (the title's flickering number): what it draws between such reads is a live value.
  bool timed = false;
  bool operator==(const ReadRequest&) const = default;
};

// What the console tells an observer (the headless runner's transcript, the journal, the spoken stream,
// a key bar). Every call has an empty default, so an observer listens only to what it needs.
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
  // The game begins a read of the keyboard that waits for this (told again when the game asks anew).
  virtual void readBegins(const ReadRequest&) {}
  // The game is about to take a key, and shows the cursor in this shape while it waits for one.
  virtual void keyAwaited(CursorShape) {}

  // What is written on the screen, as it is written: a character in a cell (with its colours), every
  // cell made blank, rows 1..24 scrolled up by one (row 1 is gone, row 24 blank).
  virtual void characterWritten(int /*row*/, int /*column*/, const Cell& /*cell*/) {}
  virtual void screenCleared() {}
  virtual void screenScrolled() {}
};

}  // namespace haulaby
