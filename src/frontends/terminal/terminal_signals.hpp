#pragma once

#include <string_view>
#include <termios.h>

namespace haulaby {

// The one owner of the process's signals while the terminal is in use. SIGINT, SIGTERM and SIGHUP
// only set a flag that the key wait sees; SIGWINCH marks a resize; each also makes wakeFd() readable,
// so a wait blocked in poll() wakes at once. Crash signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT,
// SIGQUIT, SIGTRAP, SIGSYS) put the terminal back with async-signal-safe calls and are raised again.
// Only one instance may exist at a time; its destructor restores the handlers it replaced.
class TerminalSignals {
 public:
  TerminalSignals();
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // False when the wake-up pipe could not be made (the handlers are then not installed).
  bool ok() const { return ok_; }
  // Readable after any of the signals above; drain it with clearWake() before checking the flags.
  int wakeFd() const;
  void clearWake();
  // The first of SIGINT, SIGTERM and SIGHUP received, or 0.
  int endSignal() const;
  // True once after each SIGWINCH.
  bool takeResize();

  // What a crash signal writes to the terminal (attributes off, cursor shown, main screen back)
  // and the modes it sets on it. The bytes are copied; they must be short (at most 1 KiB).
  void armEmergencyRestore(int fd, const termios& modes, std::string_view bytes);
  void disarmEmergencyRestore();

 private:
  bool ok_ = false;
};

}  // namespace haulaby
