#include "frontends/terminal/terminal_input.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <curses.h>
#include <string_view>
#include <sys/ioctl.h>
#include <unistd.h>

#include "console/waiter.hpp"
#include "frontends/terminal/terminfo.hpp"

namespace haulaby {

namespace {

// How long the bytes of one key may take to arrive: an Esc with nothing behind it for this long is
// the Esc key. ESCDELAY (milliseconds) sets it, as for ncurses programs.
constexpr double kEscapeDelaySeconds = 0.025;
// What one call reads at most, so that a flood of input cannot hold the game in the reading.
constexpr std::size_t kMostBytesPerRead = 64 * 1024;

}  // namespace

void TerminalInput::start(bool utf8) {
  decoder_ = KeyDecoder(utf8 ? KeyDecoder::Charset::Utf8 : KeyDecoder::Charset::Locale);
  escapeDelay_ = kEscapeDelaySeconds;
  if (const char* delay = std::getenv("ESCDELAY"); delay != nullptr && std::atoi(delay) > 0)
    escapeDelay_ = std::atoi(delay) / 1000.0;
  learnKeys();
}

void TerminalInput::learnKeys() {
  // The terminal's own description first (ncurses knows which capability is which key code, and
  // the terminal's extended ones are in its key table too), then its modified keys by name, then
  // the forms common terminals send that a description may lack.
  for (int code = KEY_MIN; code <= KEY_MAX; ++code) {
    const DecodedKey meaning = decoder_.decodeKeyCode(code);
    if (meaning.kind != DecodedKey::Kind::Key) continue;  // the mouse's sequence is a report, no key
    for (int n = 0;; ++n) {
      char* sequence = keybound(code, n);
      if (sequence == nullptr) break;
      decoder_.learnSequence(sequence, meaning.key);
      std::free(sequence);
    }
  }
  for (const NamedKey& named : terminfoKeyNames()) decoder_.learnSequence(terminfoString(named.name.c_str()), named.key);
  for (const NamedKey& common : commonKeySequences()) decoder_.learnSequence(common.name, common.key);
}

TerminalInput::Requests TerminalInput::readAvailable() {
  decoded_.clear();
  char buffer[4096];
  for (std::size_t total = 0; total < kMostBytesPerRead;) {
    // Only what is there: the descriptor is the shell's and stays blocking.
    int waiting = 0;
    if (ioctl(fd_, FIONREAD, &waiting) != 0 || waiting <= 0) break;
    const ssize_t got = read(fd_, buffer, std::min(sizeof buffer, static_cast<std::size_t>(waiting)));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    total += static_cast<std::size_t>(got);
    lastInput_ = clock_.now();
    decoder_.feed(std::string_view(buffer, static_cast<std::size_t>(got)), decoded_);
  }
  if (decoder_.pending() && clock_.now() - lastInput_ >= escapeDelay_) decoder_.expire(decoded_);
  Requests requests;
  for (DecodedKey& decoded : decoded_) {
    switch (decoded.kind) {
      // A key that finds the buffer full is dropped, as the PC refused it.
      case DecodedKey::Kind::Key: queue_.push(std::move(decoded.key)); break;
      case DecodedKey::Kind::Interrupt: requests.interrupt = true; break;
      case DecodedKey::Kind::Suspend: requests.suspend = true; break;
      case DecodedKey::Kind::Resize:
      case DecodedKey::Kind::Ignored: break;
    }
  }
  return requests;
}

double TerminalInput::escapeDeadline() const { return decoder_.pending() ? lastInput_ + escapeDelay_ : kForever; }

}  // namespace haulaby
