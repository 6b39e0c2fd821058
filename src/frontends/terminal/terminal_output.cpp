#include "frontends/terminal/terminal_output.hpp"

#include <algorithm>
#include <cstdio>
#include <curses.h>
#include <cwchar>
#include <term.h>

#include "console/cp437.hpp"
#include "frontends/terminal/cp437_fallback.hpp"
#include "frontends/terminal/terminal_palette.hpp"
#include "frontends/terminal/terminfo.hpp"
#include "frontends/text_mode/blinking.hpp"
#include "pc/blink_timing.hpp"
#include "pc/text_mode_screen.hpp"

namespace haulaby {

void TerminalOutput::start(bool utf8) {
  if (has_colors()) {
    start_color();
    // Pair 0 stays the terminal's own colours, which the too-small message keeps, and resetting to
    // them costs one short sequence instead of two.
    use_default_colors();
    colors_ = COLORS;
  }
  // A terminal without colours marks blinking text by its own blink, among the attributes that
  // stand for the colours; elsewhere the game blinks it on the PC's clock.
  terminalBlinks_ = colors_ < 8 && !terminfoString("blink").empty();
  unicode_ = utf8;
  cursorShapeCapability_ = terminfoString("Ss");
  cursorResetCapability_ = terminfoString("Se");
  // Without an alternate screen the game's screen would stay under the shell's prompt.
  if (terminfoString("rmcup").empty()) clearCapability_ = terminfoString("clear");
}

std::string TerminalOutput::emergencyRestore() const {
  const std::string leaveScreen = terminfoString("rmcup");
  std::string restore = terminfoString("sgr0") + terminfoString("cnorm") + cursorResetCapability_ + terminfoString("rmkx");
  restore += leaveScreen.empty() ? (clearCapability_.empty() ? "\r\n" : clearCapability_) : leaveScreen;
  // A signal handler cannot wait out a delay, and must not show it as text.
  return withoutPadding(restore);
}

// ncurses has sent everything it buffered at this point (each update and each cursor change ends
// with a flush), so bytes written here arrive in their place.
void TerminalOutput::put(const char* string) { putTerminfo(fd_, string); }

void TerminalOutput::leave() {
  if (cursorShapeSet_ && !cursorResetCapability_.empty()) put(cursorResetCapability_.c_str());
  curs_set(1);
  endwin();
  if (!clearCapability_.empty()) put(clearCapability_.c_str());
}

bool TerminalOutput::tooSmall() const { return LINES < kRows || COLS < kColumns; }

// Software blinking on the PC's own blink clock; the terminal blinks its cursor itself.
bool TerminalOutput::blinkPhaseOn() const { return pc::textBlinkVisible(clock_.now()); }

bool TerminalOutput::blinkPhaseChanged() const { return blinking_ && blinkPhaseOn() != drawnBlinkOn_; }

void TerminalOutput::keep(const Screen& screen, CursorShape cursor) {
  if (!shown_) shown_ = std::make_unique<Screen>();
  *shown_ = screen;
  cursor_ = cursor;
  blinking_ = !terminalBlinks_ && hasBlinkingText(screen);
}

void TerminalOutput::draw() {
  if (!shown_) return;
  werase(stdscr);
  if (tooSmall()) {
    drawTooSmall();
    setCursorShape(CursorShape::Hidden);
    wnoutrefresh(stdscr);
    doupdate();
    return;
  }
  drawScreen();
  // Hide the cursor before the update and show it after, so it never flashes at a stale place.
  if (cursor_ == CursorShape::Hidden) setCursorShape(cursor_);
  wnoutrefresh(stdscr);
  doupdate();
  if (cursor_ != CursorShape::Hidden) setCursorShape(cursor_);
}

void TerminalOutput::drawTooSmall() {
  char have[64];
  std::snprintf(have, sizeof have, "this terminal is %d x %d.", COLS, LINES);
  const std::string messages[] = {"Haulaby needs 80 x 25;", have, "Please make it larger.", "Ctrl+C quits."};
  const int top = std::max(0, LINES / 2 - 2);
  for (int i = 0; i < 4 && top + i < LINES; ++i) {
    const int width = static_cast<int>(messages[i].size());
    const int x = std::max(0, (COLS - width) / 2);
    mvwaddnstr(stdscr, top + i, x, messages[i].c_str(), COLS - x);
  }
  leaveok(stdscr, TRUE);
}

void TerminalOutput::drawScreen() {
  const int top = (LINES - kRows) / 2;
  const int left = (COLS - kColumns) / 2;
  const bool blinkOn = blinkPhaseOn();
  drawnBlinkOn_ = blinkOn;

  // Everything around the screen shows the border colour, as the PC's monitor showed it around the
  // picture (and as the window and the page do).
  const TerminalColors border = terminalColors(7, shown_->borderColor(), colors_);
  cchar_t blank;
  const wchar_t space[] = {L' ', L'\0'};
  setcchar(&blank, space, A_NORMAL, colorPair(border.foreground, border.background), nullptr);
  const int right = left + kColumns;
  for (int y = 0; y < LINES; ++y) {
    if (y < top || y >= top + kRows) {
      mvwhline_set(stdscr, y, 0, &blank, COLS);
      continue;
    }
    if (left > 0) mvwhline_set(stdscr, y, 0, &blank, left);
    if (right < COLS) mvwhline_set(stdscr, y, right, &blank, COLS - right);
  }

  // `foreground` with its blink bit.
  const auto setCell = [this](cchar_t& cell, wchar_t glyph, int foreground, int background) {
    const TerminalColors colors = terminalColors(foreground, background, colors_);
    attr_t attributes = A_NORMAL;
    if (colors.bold) attributes |= A_BOLD;
    if (colors.underline) attributes |= A_UNDERLINE;
    if (colors.reverse) attributes |= A_REVERSE;
    if (terminalBlinks_ && pc::blinks(static_cast<std::uint8_t>(foreground))) attributes |= A_BLINK;
    const wchar_t text[] = {glyph, L'\0'};
    setcchar(&cell, text, attributes, colorPair(colors.foreground, colors.background), nullptr);
  };
  // Whether the terminal shows a blank on this background at (y, x); if so, it is copied into `cell`.
  const auto blankShownAt = [this](int y, int x, short background, cchar_t& cell) {
    cchar_t shown;
    if (mvwin_wch(curscr, y, x, &shown) != OK) return false;
    wchar_t text[CCHARW_MAX + 1] = {};
    attr_t attributes = 0;
    short pair = 0;
    if (getcchar(&shown, text, &attributes, &pair, nullptr) == ERR) return false;
    if (text[0] != L' ' || text[1] != L'\0' || pair <= 0 || pair >= nextPair_) return false;
    if (pairBackground_[pair] != background) return false;
    cell = shown;
    return true;
  };

  cchar_t line[kColumns];
  wchar_t glyphs[kColumns];
  for (int row = 1; row <= kRows; ++row) {
    const int y = top + row - 1;
    for (int column = 1; column <= kColumns; ++column) glyphs[column - 1] = glyphFor(shown_->cell(row, column), blinkOn);
    int runForeground = 7;
    for (int c = 0; c < kColumns;) {
      const Cell& cell = shown_->cell(row, c + 1);
      if (glyphs[c] != L' ') {
        runForeground = cell.foreground & 15;
        setCell(line[c], glyphs[c], cell.foreground, cell.background);
        ++c;
        continue;
      }
      // A blank looks the same in every foreground colour. In a run of blanks, the blanks after the
      // last place where the terminal shows something else keep the colours they have there, and
      // the others take the colour of the text before them: so a screen cleared in another colour,
      // blanks between words and blanks after a shortened text cost no bytes or colour changes.
      // Without colours a blank's own colour decides, since its underline or reverse shows.
      int end = c;
      while (end < kColumns && glyphs[end] == L' ' && shown_->cell(row, end + 1).background == cell.background) ++end;
      const short background = terminalColors(7, cell.background, colors_).background;
      int rewriteEnd = c;
      for (int k = c; k < end; ++k)
        if (!blankShownAt(y, left + k, background, line[k])) rewriteEnd = k + 1;
      for (int k = c; k < rewriteEnd; ++k) {
        const int foreground = colors_ < 8 ? shown_->cell(row, k + 1).foreground & 15 : runForeground;
        setCell(line[k], L' ', foreground, cell.background);
      }
      c = end;
    }
    mvwadd_wchnstr(stdscr, y, left, line, kColumns);
  }

  if (cursor_ == CursorShape::Hidden) {
    leaveok(stdscr, TRUE);
  } else {
    leaveok(stdscr, FALSE);
    wmove(stdscr, top + shown_->cursorRow() - 1, left + shown_->cursorColumn() - 1);
  }
}

wchar_t TerminalOutput::glyphFor(const Cell& cell, bool blinkOn) const {
  if (pc::blinks(cell.foreground) && !terminalBlinks_ && !blinkOn) return L' ';
  const char32_t unicode = cp437ToUnicode(cell.character);
  if (unicode_ && unicode >= 0x20 && unicode != 0x7F && wcwidth(static_cast<wchar_t>(unicode)) == 1)
    return static_cast<wchar_t>(unicode);
  return static_cast<wchar_t>(static_cast<unsigned char>(cp437Lookalike(cell.character)));
}

void TerminalOutput::setCursorShape(CursorShape shape) {
  if (shape == CursorShape::Hidden) {
    curs_set(0);
    return;
  }
  if (!cursorShapeCapability_.empty()) {
    // As on the PC: an underline while typing over, a block while inserting (both blinking).
    if (!cursorShapeSet_ || shape != shownCursorShape_) {
      put(tiparm(cursorShapeCapability_.c_str(), shape == CursorShape::Tall ? 1 : 3));
      cursorShapeSet_ = true;
      shownCursorShape_ = shape;
    }
    curs_set(1);
  } else {
    // Where the terminal has no shape control, the "very visible" cursor is the taller one if any.
    curs_set(shape == CursorShape::Tall ? 2 : 1);
  }
}

short TerminalOutput::colorPair(int foreground, int background) {
  if (colors_ < 8) return 0;
  short& pair = pairs_[foreground & 15][background & 15];
  if (pair == 0 && nextPair_ < COLOR_PAIRS && nextPair_ < kMaxPairs) {
    init_pair(nextPair_, static_cast<short>(foreground), static_cast<short>(background));
    pairBackground_[nextPair_] = static_cast<short>(background);
    pair = nextPair_++;
  }
  return pair;
}

}  // namespace haulaby
