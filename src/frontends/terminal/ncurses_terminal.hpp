#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <termios.h>

#include "console/clock.hpp"
#include "console/display.hpp"
#include "console/key_source.hpp"
#include "console/screen.hpp"
#include "frontends/terminal/terminal_input.hpp"
#include "frontends/terminal/terminal_output.hpp"
#include "frontends/terminal/terminal_signals.hpp"

struct screen;  // ncurses' SCREEN

namespace haulaby {

// Why the terminal ended the run.
enum class TerminalEnd { None, CtrlC, Interrupted, Terminated, HungUp, OtherSignal };

// The real text screen and keyboard: an ncurses (wide-character) terminal, the front end of
// src/frontends/README.md. This class opens and closes the terminal and holds the wait: it blocks in
// poll() for the whole remaining time, on the keys, the signals (TerminalSignals) and the resizes.
// What is shown is TerminalOutput's business, how keys are read and decoded TerminalInput's. In a
// terminal smaller than 80 x 25 every wait holds until the terminal is large enough. Ctrl+Z (or
// SIGTSTP) gives the terminal back to the shell until the game is continued, and then redraws everything.
//
// On time: waitUntil's deadline does not run while the game cannot be seen, behind the too-small
// message or stopped by Ctrl+Z; the wait returns that much later, so a timed pause is seen for its
// whole length. This goes beyond what KeySource promises (a return once the deadline has come):
// every wait of the console, pauses, tone waits and busy pauses alike, is longer by the hidden time.
class NcursesTerminal final : public Display, public KeySource {
 public:
  struct Options {
    int inputFd = 0;
    int outputFd = 1;
    const char* terminalType = nullptr;  // TERM when null
  };
  struct Opening;

  // Opens the terminal; on failure says why in one line and leaves the terminal untouched.
  static Opening open(Clock& clock, const Options& options);
  static Opening open(Clock& clock);

  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  void present(const Screen& screen, CursorShape cursor) override;
  std::string pollKey() override;
  void discardTypeAhead() override;
  void waitUntil(double deadline, bool wakeOnKey) override;

  // Puts the terminal back as it was (modes, cursor, the shell's screen); called again, does nothing.
  void close();
  // What ended the run from outside, once waitUntil has thrown ForcedEnd.
  TerminalEnd endCause() const { return end_; }
  // The signal that fits the end: the one received, SIGINT for Ctrl+C typed, SIGHUP for a terminal
  // gone; 0 while the run has not ended. Main ends the process by it once the terminal is closed:
  // TerminalSignals::endBySignal(terminal.endSignal()).
  int endSignal() const;
  // The exit status that fits the end: 128 + the number of endSignal(), as a shell reports it.
  int exitStatus() const;

 private:
  NcursesTerminal(Clock& clock, const Options& options);
  bool start(std::string& error);
  void readAvailable();
  void service();
  void endWith(TerminalEnd cause, int signal);
  void throwIfEnded();
  void suspend();
  void comeBack();
  bool sizeChanged() const;
  void handleResize();
  void draw();
  void blockUntil(double wake);

  Clock& clock_;
  Options options_;
  TerminalSignals signals_;
  TerminalInput input_;
  TerminalOutput output_;
  bool suspendWanted_ = false;
  // Whether SIGWINCH tells this process of resizes: only for its controlling terminal. Without one
  // (setsid, some service managers) the size is looked at after each wake-up of a wait and at
  // least once a second: one ioctl each time, nothing at all in a terminal that has a signal.
  bool resizeSignalled_ = true;
  double lastSizeCheck_ = 0;
  // Seconds in which the game could not be seen (held too small, stopped), added up: waits end
  // that much later.
  double hiddenSeconds_ = 0;
  struct ::screen* screen_ = nullptr;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
  termios savedModes_{};
  bool haveSavedModes_ = false;
  int emptyWakeups_ = 0;
  TerminalEnd end_ = TerminalEnd::None;
  int endSignal_ = 0;
  bool closed_ = false;
};

struct NcursesTerminal::Opening {
  std::unique_ptr<NcursesTerminal> terminal;
  std::string error;
};

}  // namespace haulaby
