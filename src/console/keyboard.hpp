#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/console_events.hpp"
#include "console/screen.hpp"
#include "console/speaker.hpp"
#include "console/waiter.hpp"

namespace haulaby {

// The keyboard services: the queue, key waits, the prompted line input and the timed pause.
class Keyboard {
 public:
  Keyboard(Screen& screen, Waiter& waiter, Speaker& speaker, ConsoleEvents* events);

  void discardTypeAhead();
  // The next key or "" without waiting, not echoed.
  std::string pollKey();
  // The key reads below take, as `accepted`, the keys that answer the question the game asks (each a
  // one-character key; " " is the space bar; empty: any key). It changes nothing of what they return:
  // the game goes on ignoring the keys it does not want. Observers hear it as the read begins.

  // discardTypeAhead, then waits for a key (not echoed) and returns it.
  std::string waitForKey(std::string_view accepted = {});
  // Waits for the next key without discarding what was typed ahead (for the game's own key loops).
  std::string readKey(std::string_view accepted = {});
  // Waits at most `seconds` for a key; returns it, or "" when none came. Used by loops that show
  // something changing while they wait, so they never spin; observers hear it as a timed read.
  std::string pollKeyWithin(double seconds, std::string_view accepted = {});
  // discardTypeAhead, then consumes keys until the space bar; nothing echoed.
  void waitForSpace();

  // The prompted line input: prompt, "? ", the line editor, conversion, "?Redo from start" until it converts.
  std::string inputText(std::string_view prompt);
  std::int16_t inputInteger(std::string_view prompt);
  float inputReal(std::string_view prompt);

  // Waits until that many whole wall-clock seconds have passed (across the hour and midnight).
  void timedPause(float seconds);

 private:
  // The prompt, "? ", the line editor and the line break; the line as typed.
  std::string inputLine(std::string_view prompt, ReadRequest::Kind kind);
  void tellRead(ReadRequest request);
  void tellKeyRead(std::string_view accepted, bool timed = false);
  // Waits for the next key, showing the cursor in that shape meanwhile.
  std::string nextKey(CursorShape cursor);
  // The next key or "" without waiting; observers learn the cursor shown while keys are awaited.
  std::string takeKey(CursorShape cursor);
  void errorBeep();

  Screen& screen_;
  Waiter& waiter_;
  Speaker& speaker_;
  ConsoleEvents* events_;
};

}  // namespace haulaby
