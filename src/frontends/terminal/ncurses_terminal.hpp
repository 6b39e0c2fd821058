#pragma once

#include <array>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <termios.h>

#include "console/clock.hpp"
#include "console/display.hpp"
#include "console/key_source.hpp"
#include "console/screen.hpp"
#include "frontends/terminal/key_decoder.hpp"
#include "frontends/terminal/terminal_signals.hpp"

struct screen;  // ncurses' SCREEN

namespace haulaby {

// Why the terminal ended the run.
enum class TerminalEnd { None, CtrlC, Interrupted, Terminated, HungUp };

// The real text screen and keyboard: an ncurses (wide-character) terminal. It shows the 80 x 25
// screen centred, with a frame in the border colour when there is room, the 16 PC colours, software
// blinking and code page 437 characters; it decodes keys into the game's keys and waits for them by
// blocking in poll() for the whole remaining time. In a terminal smaller than 80 x 25 it shows the
// size it needs and holds every wait until the terminal is large enough.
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
  // The exit status that fits the end: 128 + the signal's number, 130 for Ctrl+C.
  int exitStatus() const;

 private:
  NcursesTerminal(Clock& clock, const Options& options);
  bool start(std::string& error);
  void learnKeys();
  void readAvailable();
  void serviceSignals();
  void throwIfEnded();
  void handleResize();
  void draw();
  void drawTooSmall();
  void drawScreen();
  void setCursorShape(CursorShape shape);
  void writeDirectly(const char* bytes);
  short colorPair(int foreground, int background);
  wchar_t glyphFor(const Cell& cell, bool blinkOn) const;
  bool blinkPhaseOn() const;
  bool tooSmall() const;
  void blockUntil(double wake);

  Clock& clock_;
  Options options_;
  TerminalSignals signals_;
  KeyDecoder decoder_;
  std::deque<std::string> queue_;
  struct ::screen* screen_ = nullptr;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
  termios savedModes_{};
  bool haveSavedModes_ = false;
  bool unicode_ = false;
  int colors_ = 0;
  // Colour pairs are made as the screen needs them: 16 x 16 at most, so 8-colour terminals' 64 suffice.
  static constexpr int kMaxPairs = 257;
  std::array<std::array<short, 16>, 16> pairs_{};
  std::array<short, kMaxPairs> pairBackground_{};
  short nextPair_ = 1;
  std::string cursorShapeCapability_;
  std::string cursorResetCapability_;
  CursorShape shownCursorShape_ = CursorShape::Hidden;
  bool cursorShapeSet_ = false;
  std::unique_ptr<Screen> shown_;
  CursorShape cursor_ = CursorShape::Hidden;
  bool blinking_ = false;
  bool drawnBlinkOn_ = true;
  int emptyWakeups_ = 0;
  TerminalEnd end_ = TerminalEnd::None;
  bool closed_ = false;
};

struct NcursesTerminal::Opening {
  std::unique_ptr<NcursesTerminal> terminal;
  std::string error;
};

}  // namespace haulaby
