#pragma once

#include <array>
#include <memory>
#include <string>

#include "console/clock.hpp"
#include "console/display.hpp"
#include "console/screen.hpp"

namespace haulaby {

// The screen side of the terminal, over the current ncurses screen: the 80 x 25 screen centred,
// everything around it in the border colour, the 16 PC colours as the terminal has them (and where
// it has none, attributes that mark what they mark), blinking on the PC's clock, code page 437
// characters (plain lookalikes where the locale cannot show them), the cursor in the PC's shapes;
// in a terminal smaller than 80 x 25, the size it needs instead.
class TerminalOutput {
 public:
  TerminalOutput(Clock& clock, int fd) : clock_(clock), fd_(fd) {}

  // After ncurses has started: the terminal's colours and its cursor shape control; whether the
  // locale is UTF-8, which shows the box characters.
  void start(bool utf8);
  // What the terminal must be sent to be put back without ncurses (attributes off, the cursor
  // shown, the shell's screen back), for a crash or a terminal that no longer reads; without delays.
  std::string emergencyRestore() const;

  // Keeps the screen and cursor to show; draw() shows them.
  void keep(const Screen& screen, CursorShape cursor);
  // Draws what is kept (nothing before the first keep), or the too-small message.
  void draw();
  bool tooSmall() const;
  // Whether kept text blinks, and whether its blink phase differs from the one last drawn.
  bool blinking() const { return blinking_; }
  bool blinkPhaseChanged() const;

  // Gives the terminal back to the shell (the cursor as the terminal had it, ncurses' modes off, the
  // screen cleared where there is no alternate screen), for good or until comeBack.
  void leave();
  // The terminal is the game's again: the shell may have changed the cursor's shape.
  void comeBack() { cursorShapeSet_ = false; }

 private:
  void drawTooSmall();
  void drawScreen();
  void setCursorShape(CursorShape shape);
  void put(const char* terminfoString);
  short colorPair(int foreground, int background);
  wchar_t glyphFor(const Cell& cell, bool blinkOn) const;
  bool blinkPhaseOn() const;

  Clock& clock_;
  int fd_;
  bool unicode_ = false;
  int colors_ = 0;
  bool terminalBlinks_ = false;  // the terminal blinks blinking text itself, with its blink attribute
  // Colour pairs are made as the screen needs them: 16 x 16 at most, so 8-colour terminals' 64 suffice.
  static constexpr int kMaxPairs = 257;
  std::array<std::array<short, 16>, 16> pairs_{};
  std::array<short, kMaxPairs> pairBackground_{};
  short nextPair_ = 1;
  std::string cursorShapeCapability_;
  std::string cursorResetCapability_;
  std::string clearCapability_;  // sent at the end where the terminal has no alternate screen
  CursorShape shownCursorShape_ = CursorShape::Hidden;
  bool cursorShapeSet_ = false;
  std::unique_ptr<Screen> shown_;
  CursorShape cursor_ = CursorShape::Hidden;
  bool blinking_ = false;
  bool drawnBlinkOn_ = true;
};

}  // namespace haulaby
