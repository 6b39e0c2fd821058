#pragma once

#include <string>
#include <vector>

#include "console/clock.hpp"
#include "frontends/terminal/key_decoder.hpp"
#include "pc/keyboard_buffer.hpp"

namespace haulaby {

// The keyboard side of the terminal: reads what the terminal sends without ever waiting, decodes it
// into the game's keys (giving a key's bytes the escape delay to arrive whole) and keeps at most 15
// keys, as the PC's keyboard buffer did; keys typed beyond are dropped.
class TerminalInput {
 public:
  TerminalInput(Clock& clock, int fd) : clock_(clock), fd_(fd) {}

  // Learns the keys of the current terminal's terminfo description and of common terminals, and
  // how the locale forms characters (UTF-8 or its own multibyte rules).
  void start(bool utf8);

  // What the bytes read asked for besides keys.
  struct Requests {
    bool interrupt = false;  // Ctrl+C
    bool suspend = false;    // Ctrl+Z
  };
  // Reads every byte there is (up to a limit, so a flood cannot hold the game here) and queues the
  // keys they complete.
  Requests readAvailable();

  std::string pollKey() { return queue_.pop(); }
  bool hasKey() const { return !queue_.empty(); }
  void discardKeys() { queue_.clear(); }
  // When the bytes kept for a key not yet complete will stand for themselves; infinity when none are.
  double escapeDeadline() const;

 private:
  void learnKeys();

  Clock& clock_;
  int fd_;
  KeyDecoder decoder_;
  std::vector<DecodedKey> decoded_;
  pc::KeyboardBuffer queue_;
  double lastInput_ = 0;  // when the last bytes were read, for the escape delay
  double escapeDelay_ = 0;
};

}  // namespace haulaby
