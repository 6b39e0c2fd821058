#include "frontends/terminal/ncurses_terminal.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>
#include <cwchar>

#include "console/cp437.hpp"
#include "console/forced_end.hpp"
#include "console/waiter.hpp"
#include "frontends/terminal/cp437_fallback.hpp"
#include "frontends/terminal/terminal_palette.hpp"
#include "pc/blink_timing.hpp"

namespace haulaby {

namespace {

constexpr int kFrameRows = kRows + 2;
constexpr int kFrameColumns = kColumns + 2;
// Key codes for the sequences this program binds itself; far above ncurses' own and its extended ones.
constexpr int kFirstOwnKeyCode = 0x3000;
constexpr int kEscapeDelayMs = 25;
constexpr int kEmptyWakeupsOfADeadTerminal = 3;

// A terminfo string capability, or "" when the description lacks it.
std::string capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

}  // namespace

// ncurses has sent everything it buffered at this point (each update and each cursor change ends
// with a flush), so bytes written here arrive in their place.
void NcursesTerminal::writeDirectly(const char* bytes) {
  if (bytes == nullptr) return;
  std::size_t left = std::strlen(bytes);
  while (left > 0) {
    const ssize_t written = write(options_.outputFd, bytes, left);
    if (written <= 0) {
      if (written < 0 && errno == EINTR) continue;
      return;
    }
    bytes += written;
    left -= static_cast<std::size_t>(written);
  }
}

NcursesTerminal::Opening NcursesTerminal::open(Clock& clock, const Options& options) {
  Opening opening;
  std::unique_ptr<NcursesTerminal> terminal(new NcursesTerminal(clock, options));
  if (terminal->start(opening.error)) opening.terminal = std::move(terminal);
  return opening;
}

NcursesTerminal::Opening NcursesTerminal::open(Clock& clock) { return open(clock, Options{}); }

NcursesTerminal::NcursesTerminal(Clock& clock, const Options& options) : clock_(clock), options_(options) {}

NcursesTerminal::~NcursesTerminal() { close(); }

bool NcursesTerminal::start(std::string& error) {
  closed_ = true;  // nothing to put back until the screen is started
  std::setlocale(LC_ALL, "");
  if (!isatty(options_.inputFd)) {
    error = "standard input is not a terminal";
    return false;
  }
  if (!isatty(options_.outputFd)) {
    error = "standard output is not a terminal";
    return false;
  }
  const char* type = options_.terminalType != nullptr ? options_.terminalType : std::getenv("TERM");
  if (type == nullptr || *type == '\0') {
    error = "TERM is not set; set it to the type of your terminal, such as xterm-256color";
    return false;
  }
  // Looking the type up first keeps a failure polite: nothing has been sent to the terminal yet.
  int status = 0;
  if (setupterm(type, options_.outputFd, &status) != OK) {
    error = status == -1 ? "cannot find the terminal database to look up TERM=" + std::string(type)
                         : "the terminal type TERM=" + std::string(type) + " is unknown";
    return false;
  }
  const bool canPlaceCursor = !capability("cup").empty() && tigetflag("hc") <= 0;
  del_curterm(cur_term);
  if (!canPlaceCursor) {
    error = "the terminal type TERM=" + std::string(type) + " cannot place the cursor, which the game needs";
    return false;
  }
  if (!signals_.ok()) {
    error = "cannot set up the handling of signals";
    return false;
  }
  haveSavedModes_ = tcgetattr(options_.inputFd, &savedModes_) == 0;
  in_ = fdopen(dup(options_.inputFd), "r");
  out_ = fdopen(dup(options_.outputFd), "w");
  if (in_ == nullptr || out_ == nullptr) {
    error = "cannot open the terminal: " + std::string(std::strerror(errno));
    return false;
  }
  // The signal handlers are in place before newterm, so ncurses leaves SIGINT, SIGTERM and SIGWINCH to us.
  screen_ = newterm(type, out_, in_);
  if (screen_ == nullptr) {
    error = "cannot start the terminal TERM=" + std::string(type);
    return false;
  }
  closed_ = false;
  set_term(screen_);
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  // An update must never stop half-way because a key is waiting: a pause would show half a screen.
  typeahead(-1);
  leaveok(stdscr, TRUE);
  curs_set(0);
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(kEscapeDelayMs);
  if (has_colors()) {
    start_color();
    // Pair 0 stays the terminal's own colours: the area around the game keeps the user's background,
    // and resetting to it costs one short sequence instead of two.
    use_default_colors();
    colors_ = COLORS;
  }
  unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  cursorShapeCapability_ = capability("Ss");
  cursorResetCapability_ = capability("Se");
  learnKeys();

  std::string restore = capability("sgr0") + capability("cnorm") + cursorResetCapability_ + capability("rmkx");
  const std::string leaveScreen = capability("rmcup");
  restore += leaveScreen.empty() ? "\r\n" : leaveScreen;
  signals_.armEmergencyRestore(options_.outputFd, savedModes_, restore);
  handleResize();
  return true;
}

void NcursesTerminal::learnKeys() {
  for (const NamedKey& named : terminfoKeyNames()) {
    const std::string sequence = capability(named.name.c_str());
    if (sequence.empty()) continue;
    const int code = key_defined(sequence.c_str());
    if (code > 0) decoder_.learn(code, named.key);
  }
  int code = kFirstOwnKeyCode;
  for (const NamedKey& common : commonKeySequences()) {
    // Bound already (by the description) or in conflict with a longer sequence: leave it alone.
    if (key_defined(common.name.c_str()) != 0) continue;
    if (define_key(common.name.c_str(), code) == OK) decoder_.learn(code, common.key);
    ++code;
  }
}

void NcursesTerminal::close() {
  if (!closed_) {
    closed_ = true;
    if (cursorShapeSet_ && !cursorResetCapability_.empty()) writeDirectly(cursorResetCapability_.c_str());
    curs_set(1);
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    signals_.disarmEmergencyRestore();
    // endwin has put the modes back already; this covers a terminal it could no longer write to.
    if (haveSavedModes_) tcsetattr(options_.inputFd, TCSANOW, &savedModes_);
  }
  if (in_ != nullptr) std::fclose(in_);
  if (out_ != nullptr) std::fclose(out_);
  in_ = out_ = nullptr;
}

int NcursesTerminal::exitStatus() const {
  switch (end_) {
    case TerminalEnd::None: return 0;
    case TerminalEnd::CtrlC:
    case TerminalEnd::Interrupted: return 128 + SIGINT;
    case TerminalEnd::Terminated: return 128 + SIGTERM;
    case TerminalEnd::HungUp: return 128 + SIGHUP;
  }
  return 1;
}

void NcursesTerminal::readAvailable() {
  if (closed_) return;
  for (;;) {
    wint_t character = 0;
    const int result = wget_wch(stdscr, &character);
    if (result == ERR) return;
    DecodedKey decoded = result == KEY_CODE_YES ? decoder_.decodeKeyCode(static_cast<int>(character))
                                                : decoder_.decodeCharacter(static_cast<char32_t>(character));
    // ncurses hands over a lone Esc only after waiting for more; a character that is there at once
    // came with it, as Alt+key does.
    if (result == OK && character == 0x1B) {
      wint_t next = 0;
      const int nextResult = wget_wch(stdscr, &next);
      if (nextResult == OK) {
        if (auto alt = KeyDecoder::decodeAlt(static_cast<char32_t>(next))) {
          decoded = *alt;
        } else {
          queue_.push_back(decoded.key);
          decoded = decoder_.decodeCharacter(static_cast<char32_t>(next));
        }
      } else if (nextResult == KEY_CODE_YES) {
        queue_.push_back(decoded.key);
        decoded = decoder_.decodeKeyCode(static_cast<int>(next));
      }
    }
    switch (decoded.kind) {
      case DecodedKey::Kind::Key: queue_.push_back(decoded.key); break;
      case DecodedKey::Kind::Interrupt:
        if (end_ == TerminalEnd::None) end_ = TerminalEnd::CtrlC;
        return;
      // Resizes reach us as SIGWINCH; the key ncurses queues for one is no answer.
      case DecodedKey::Kind::Resize:
      case DecodedKey::Kind::Ignored: break;
    }
  }
}

void NcursesTerminal::serviceSignals() {
  signals_.clearWake();
  if (end_ == TerminalEnd::None) {
    switch (signals_.endSignal()) {
      case SIGINT: end_ = TerminalEnd::Interrupted; break;
      case SIGTERM: end_ = TerminalEnd::Terminated; break;
      case SIGHUP: end_ = TerminalEnd::HungUp; break;
      default: break;
    }
  }
  if (signals_.takeResize()) {
    handleResize();
    draw();
  }
}

void NcursesTerminal::throwIfEnded() {
  switch (end_) {
    case TerminalEnd::None: return;
    case TerminalEnd::CtrlC: throw ForcedEnd("Ctrl+C");
    case TerminalEnd::Interrupted: throw ForcedEnd("interrupted");
    case TerminalEnd::Terminated: throw ForcedEnd("terminated");
    case TerminalEnd::HungUp: throw ForcedEnd("the terminal was closed");
  }
}

void NcursesTerminal::handleResize() {
  if (closed_) return;
  winsize size{};
  if (ioctl(options_.outputFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (size.ws_row != LINES || size.ws_col != COLS)) {
    resizeterm(size.ws_row, size.ws_col);
  }
  // After a resize the terminal's contents are unknown: the next update repaints everything.
  clearok(curscr, TRUE);
}

bool NcursesTerminal::tooSmall() const { return LINES < kRows || COLS < kColumns; }

// Software blinking on the PC's own blink clock; the terminal blinks its cursor itself.
bool NcursesTerminal::blinkPhaseOn() const { return pc::textBlinkVisible(clock_.now()); }

void NcursesTerminal::present(const Screen& screen, CursorShape cursor) {
  if (closed_) return;
  if (!shown_) shown_ = std::make_unique<Screen>();
  *shown_ = screen;
  cursor_ = cursor;
  blinking_ = false;
  for (int row = 1; row <= kRows && !blinking_; ++row)
    for (int column = 1; column <= kColumns; ++column)
      if (screen.cell(row, column).foreground >= 16) {
        blinking_ = true;
        break;
      }
  if (signals_.takeResize()) handleResize();
  draw();
}

void NcursesTerminal::draw() {
  if (closed_ || !shown_) return;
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

void NcursesTerminal::drawTooSmall() {
  char have[64];
  std::snprintf(have, sizeof have, "this terminal is %d x %d.", COLS, LINES);
  const std::string messages[] = {"Haulaby needs 80 x 25;", have, "please make it larger."};
  const int top = std::max(0, LINES / 2 - 1);
  for (int i = 0; i < 3 && top + i < LINES; ++i) {
    const int width = static_cast<int>(messages[i].size());
    const int x = std::max(0, (COLS - width) / 2);
    mvwaddnstr(stdscr, top + i, x, messages[i].c_str(), COLS - x);
  }
  leaveok(stdscr, TRUE);
}

void NcursesTerminal::drawScreen() {
  const int top = (LINES - kRows) / 2;
  const int left = (COLS - kColumns) / 2;
  const bool blinkOn = blinkPhaseOn();
  drawnBlinkOn_ = blinkOn;

  if (LINES >= kFrameRows && COLS >= kFrameColumns) {
    const TerminalColors border = terminalColors(7, shown_->borderColor(), colors_);
    cchar_t blank;
    const wchar_t space[] = {L' ', L'\0'};
    setcchar(&blank, space, A_NORMAL, colorPair(border.foreground, border.background), nullptr);
    mvwhline_set(stdscr, top - 1, left - 1, &blank, kFrameColumns);
    mvwhline_set(stdscr, top + kRows, left - 1, &blank, kFrameColumns);
    mvwvline_set(stdscr, top, left - 1, &blank, kRows);
    mvwvline_set(stdscr, top, left + kColumns, &blank, kRows);
  }

  const auto setCell = [this](cchar_t& cell, wchar_t glyph, int foreground, int background) {
    const TerminalColors colors = terminalColors(foreground, background, colors_);
    const attr_t attributes = colors.bold || (colors_ < 8 && (foreground & 8) != 0) ? A_BOLD : A_NORMAL;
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
        setCell(line[c], glyphs[c], runForeground, cell.background);
        ++c;
        continue;
      }
      // A blank looks the same in every foreground colour. In a run of blanks, the blanks after the
      // last place where the terminal shows something else keep the colours they have there, and
      // the others take the colour of the text before them: so a screen cleared in another colour,
      // blanks between words and blanks after a shortened text cost no bytes or colour changes.
      int end = c;
      while (end < kColumns && glyphs[end] == L' ' && shown_->cell(row, end + 1).background == cell.background) ++end;
      const short background = terminalColors(7, cell.background, colors_).background;
      int rewriteEnd = c;
      for (int k = c; k < end; ++k)
        if (!blankShownAt(y, left + k, background, line[k])) rewriteEnd = k + 1;
      for (int k = c; k < rewriteEnd; ++k) setCell(line[k], L' ', runForeground, cell.background);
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

wchar_t NcursesTerminal::glyphFor(const Cell& cell, bool blinkOn) const {
  if (cell.foreground >= 16 && !blinkOn) return L' ';
  const char32_t unicode = cp437ToUnicode(cell.character);
  if (unicode_ && unicode >= 0x20 && unicode != 0x7F && wcwidth(static_cast<wchar_t>(unicode)) == 1)
    return static_cast<wchar_t>(unicode);
  return static_cast<wchar_t>(static_cast<unsigned char>(cp437Lookalike(cell.character)));
}

void NcursesTerminal::setCursorShape(CursorShape shape) {
  if (shape == CursorShape::Hidden) {
    curs_set(0);
    return;
  }
  if (!cursorShapeCapability_.empty()) {
    // As on the PC: an underline while typing over, a block while inserting (both blinking).
    if (!cursorShapeSet_ || shape != shownCursorShape_) {
      writeDirectly(tiparm(cursorShapeCapability_.c_str(), shape == CursorShape::Tall ? 1 : 3));
      cursorShapeSet_ = true;
      shownCursorShape_ = shape;
    }
    curs_set(1);
  } else {
    // Where the terminal has no shape control, the "very visible" cursor is the taller one if any.
    curs_set(shape == CursorShape::Tall ? 2 : 1);
  }
}

short NcursesTerminal::colorPair(int foreground, int background) {
  if (colors_ < 8) return 0;
  short& pair = pairs_[foreground & 15][background & 15];
  if (pair == 0 && nextPair_ < COLOR_PAIRS && nextPair_ < kMaxPairs) {
    init_pair(nextPair_, static_cast<short>(foreground), static_cast<short>(background));
    pairBackground_[nextPair_] = static_cast<short>(background);
    pair = nextPair_++;
  }
  return pair;
}

std::string NcursesTerminal::pollKey() {
  if (closed_) return {};
  serviceSignals();
  readAvailable();
  throwIfEnded();
  if (queue_.empty()) return {};
  std::string key = std::move(queue_.front());
  queue_.pop_front();
  return key;
}

void NcursesTerminal::discardTypeAhead() {
  if (closed_) return;
  // Read first, so that a Ctrl+C typed ahead still ends the game.
  readAvailable();
  queue_.clear();
  flushinp();
}

void NcursesTerminal::waitUntil(double deadline, bool wakeOnKey) {
  if (closed_) throw ForcedEnd("the terminal is closed");
  for (;;) {
    serviceSignals();
    readAvailable();
    throwIfEnded();
    const bool holding = tooSmall();
    const double now = clock_.now();
    if (!holding) {
      if (wakeOnKey && !queue_.empty()) return;
      if (now >= deadline) return;
      if (blinking_ && blinkPhaseOn() != drawnBlinkOn_) {
        draw();
        continue;
      }
    }
    double wake = holding ? kForever : deadline;
    if (blinking_ && !holding) wake = std::min(wake, pc::nextBlinkChange(now, true, false));
    blockUntil(wake);
  }
}

void NcursesTerminal::blockUntil(double wake) {
  int timeout = -1;
  if (std::isfinite(wake)) {
    const double milliseconds = std::ceil((wake - clock_.now()) * 1000.0);
    timeout = static_cast<int>(std::clamp(milliseconds, 0.0, static_cast<double>(INT_MAX)));
  }
  pollfd fds[2] = {{options_.inputFd, POLLIN, 0}, {signals_.wakeFd(), POLLIN, 0}};
  if (poll(fds, 2, timeout) <= 0) {  // the time is up, or a signal came (its flags are read next)
    emptyWakeups_ = 0;
    return;
  }
  // A terminal that is gone reports a hang-up, or input that holds no byte, again and again at once;
  // waiting on it would spin. Input that another reader took away shows empty once, not repeatedly.
  if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
    if (end_ == TerminalEnd::None) end_ = TerminalEnd::HungUp;
  } else if ((fds[0].revents & POLLIN) != 0) {
    int pending = 0;
    const bool empty = ioctl(options_.inputFd, FIONREAD, &pending) == 0 && pending == 0;
    emptyWakeups_ = empty ? emptyWakeups_ + 1 : 0;
    if (emptyWakeups_ >= kEmptyWakeupsOfADeadTerminal && end_ == TerminalEnd::None) end_ = TerminalEnd::HungUp;
  }
}

}  // namespace haulaby
