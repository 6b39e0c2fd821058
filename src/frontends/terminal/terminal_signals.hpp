#pragma once

#include <string_view>
#include <termios.h>

namespace haulaby {

// The one owner of the process's signals while the terminal is in use.
// - Ending signals (SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2) set a flag that the
//   key wait sees; the game then unwinds, its main puts the terminal back and ends the process by that
//   same signal (endBySignal), so the shell sees what ended it. From the first of them the process has
//   kEndingSeconds to do so: if it has not (a terminal that reads nothing holds every write, and
//   ncurses retries an interrupted write), the emergency restore runs and the process ends by the
//   signal at once.
// - SIGTSTP asks the game to step aside (takeSuspend), SIGCONT tells it that it goes on (takeContinue),
//   SIGWINCH that the size changed (takeResize).
// - Crash signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT, SIGTRAP, SIGSYS) put the terminal
//   back with async-signal-safe calls and are raised again.
// Each handled signal also makes wakeFd() readable, so a wait blocked in poll() wakes at once.
// Only one instance may exist at a time; its destructor restores the handlers it replaced.
class TerminalSignals {
 public:
  static constexpr double kEndingSeconds = 0.5;

  TerminalSignals();
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // False when the wake-up pipe or the ending timer could not be made (the handlers are then not installed).
  bool ok() const { return ok_; }
  // Readable after any of the signals above; drain it with clearWake() before checking the flags.
  int wakeFd() const;
  void clearWake();
  // The first ending signal received, or 0.
  int endSignal() const;
  // True once after each SIGWINCH.
  bool takeResize();
  // True once after each SIGTSTP.
  bool takeSuspend();
  // True once after each SIGCONT.
  bool takeContinue();

  // Stops the process as SIGTSTP does by default; returns once it is continued (at once where the
  // system discards the stop, in a process group that no shell controls).
  void stopProcess();
  // The run ends for `signal` without that signal having come (Ctrl+C typed, a terminal gone): the
  // same time limit applies as after an ending signal. Only the first call counts.
  void startEnding(int signal);
  // The terminal has been put back: the time limit no longer applies.
  void stopEndingTimer();

  // What a crash signal or an expired time limit writes to the terminal (attributes off, cursor
  // shown, the shell's screen back) and the modes it sets on it. The bytes are copied; they must be
  // short (at most 1 KiB). They are written without blocking, so a terminal that reads nothing
  // cannot hold the end.
  void armEmergencyRestore(int fd, const termios& modes, std::string_view bytes);
  void disarmEmergencyRestore();

  // Ends the process by `signal` with its default action, as if the game had not caught it: the
  // shell reports it (128 + its number in $?). Falls back to exiting with 128 + signal.
  [[noreturn]] static void endBySignal(int signal);

 private:
  bool ok_ = false;
};

}  // namespace haulaby
