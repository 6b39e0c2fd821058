#pragma once

#include <string>

namespace haulaby {

// Port: the keyboard queue. A key is one character (a code page 437 byte; Enter is "\r") or two
// characters for an extended key: a zero character followed by the PC scan code (see keys.hpp).
class KeySource {
 public:
  virtual ~KeySource() = default;
  // Returns the next key typed and not yet read, or "" when there is none. Never waits.
  virtual std::string pollKey() = 0;
  // Drops every key typed so far.
  virtual void discardTypeAhead() = 0;
  // Returns when the steady time `deadline` (seconds of Clock::now) has come or, when wakeOnKey is
  // set, as soon as a key is ready. Never busy-waits: blocks for the whole remaining time and
  // recomputes it after a wake-up. A deadline of infinity with wakeOnKey waits for a key only.
  // Throws ForcedEnd when the run must end (Ctrl+C, a closed terminal, a script that ran out).
  virtual void waitUntil(double deadline, bool wakeOnKey) = 0;
};

}  // namespace haulaby
