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
// How long the bytes of one key may take to arrive: an Esc with nothing behind it for this long is
// the Esc key. ESCDELAY (milliseconds) sets it, as for ncurses programs.
constexpr double kEscapeDelaySeconds = 0.025;
constexpr int kEmptyWakeupsOfADeadTerminal = 3;
// Without SIGWINCH the size is looked at least this often while a wait blocks.
constexpr double kSizeCheckSeconds = 1.0;
// What one call reads at most, so that a flood of input cannot hold the game in the reading.
constexpr std::size_t kMostBytesPerRead = 64 * 1024;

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
    const std::string fix = "; start the game as TERM=xterm-256color haulaby, or install this terminal's "
                            "terminfo description (on Debian, ncurses-term has most)";
    error = status == -1 ? "cannot find the terminal database to look up TERM=" + std::string(type) + fix
                         : "the terminal type TERM=" + std::string(type) + " is unknown" + fix;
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
  // The keypad mode makes the terminal send the cursor keys as its description says; the keys are
  // read and decoded here, not by ncurses.
  keypad(stdscr, TRUE);
  // An update must never stop half-way because a key is waiting: a pause would show half a screen.
  typeahead(-1);
  leaveok(stdscr, TRUE);
  curs_set(0);
  escapeDelay_ = kEscapeDelaySeconds;
  if (const char* delay = std::getenv("ESCDELAY"); delay != nullptr && std::atoi(delay) > 0)
    escapeDelay_ = std::atoi(delay) / 1000.0;
  // SIGWINCH reaches the process only from its controlling terminal.
  const pid_t session = tcgetsid(options_.outputFd);
  resizeSignalled_ = session != -1 && session == getsid(0);
  if (has_colors()) {
    start_color();
    // Pair 0 stays the terminal's own colours: the area around the game keeps the user's background,
    // and resetting to it costs one short sequence instead of two.
    use_default_colors();
    colors_ = COLORS;
  }
  unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  decoder_ = KeyDecoder(unicode_ ? KeyDecoder::Charset::Utf8 : KeyDecoder::Charset::Locale);
  cursorShapeCapability_ = capability("Ss");
  cursorResetCapability_ = capability("Se");
  learnKeys();

  std::string restore = capability("sgr0") + capability("cnorm") + cursorResetCapability_ + capability("rmkx");
  const std::string leaveScreen = capability("rmcup");
  // Without an alternate screen the game's screen would stay under the shell's prompt.
  if (leaveScreen.empty()) clearCapability_ = capability("clear");
  restore += leaveScreen.empty() ? (clearCapability_.empty() ? "\r\n" : clearCapability_) : leaveScreen;
  signals_.armEmergencyRestore(options_.outputFd, savedModes_, restore);
  handleResize();
  return true;
}

void NcursesTerminal::learnKeys() {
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
  for (const NamedKey& named : terminfoKeyNames()) decoder_.learnSequence(capability(named.name.c_str()), named.key);
  for (const NamedKey& common : commonKeySequences()) decoder_.learnSequence(common.name, common.key);
}

void NcursesTerminal::leaveScreen() {
  if (cursorShapeSet_ && !cursorResetCapability_.empty()) writeDirectly(cursorResetCapability_.c_str());
  curs_set(1);
  endwin();
  if (!clearCapability_.empty()) writeDirectly(clearCapability_.c_str());
}

void NcursesTerminal::close() {
  if (!closed_) {
    closed_ = true;
    leaveScreen();
    delscreen(screen_);
    screen_ = nullptr;
    signals_.disarmEmergencyRestore();
    // endwin has put the modes back already; this covers a terminal it could no longer write to.
    if (haveSavedModes_) tcsetattr(options_.inputFd, TCSANOW, &savedModes_);
  }
  if (in_ != nullptr) std::fclose(in_);
  if (out_ != nullptr) std::fclose(out_);
  in_ = out_ = nullptr;
  signals_.stopEndingTimer();
}

int NcursesTerminal::endSignal() const { return end_ == TerminalEnd::None ? 0 : endSignal_; }

int NcursesTerminal::exitStatus() const { return end_ == TerminalEnd::None ? 0 : 128 + endSignal_; }

void NcursesTerminal::endWith(TerminalEnd cause, int signal) {
  if (end_ != TerminalEnd::None) return;
  end_ = cause;
  endSignal_ = signal;
}

void NcursesTerminal::readAvailable() {
  if (closed_) return;
  decoded_.clear();
  char buffer[4096];
  for (std::size_t total = 0; total < kMostBytesPerRead;) {
    // Only what is there: the descriptor is the shell's and stays blocking.
    int waiting = 0;
    if (ioctl(options_.inputFd, FIONREAD, &waiting) != 0 || waiting <= 0) break;
    const ssize_t got = read(options_.inputFd, buffer, std::min(sizeof buffer, static_cast<std::size_t>(waiting)));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    total += static_cast<std::size_t>(got);
    lastInput_ = clock_.now();
    decoder_.feed(std::string_view(buffer, static_cast<std::size_t>(got)), decoded_);
  }
  if (decoder_.pending() && clock_.now() - lastInput_ >= escapeDelay_) decoder_.expire(decoded_);
  for (DecodedKey& decoded : decoded_) {
    switch (decoded.kind) {
      // A key that finds the buffer full is dropped, as the PC refused it.
      case DecodedKey::Kind::Key: queue_.push(std::move(decoded.key)); break;
      case DecodedKey::Kind::Interrupt: endWith(TerminalEnd::CtrlC, SIGINT); break;
      case DecodedKey::Kind::Suspend: suspendWanted_ = true; break;
      case DecodedKey::Kind::Resize:
      case DecodedKey::Kind::Ignored: break;
    }
  }
}

void NcursesTerminal::service() {
  signals_.clearWake();
  switch (signals_.endSignal()) {
    case 0: break;
    case SIGINT: endWith(TerminalEnd::Interrupted, SIGINT); break;
    case SIGTERM: endWith(TerminalEnd::Terminated, SIGTERM); break;
    case SIGHUP: endWith(TerminalEnd::HungUp, SIGHUP); break;
    default: endWith(TerminalEnd::OtherSignal, signals_.endSignal()); break;
  }
  readAvailable();
  if (signals_.takeSuspend()) suspendWanted_ = true;
  if (suspendWanted_ && end_ == TerminalEnd::None) suspend();
  suspendWanted_ = false;
  if (signals_.takeContinue()) comeBack();  // after a stop from outside (SIGSTOP)
  if (signals_.takeResize()) {
    handleResize();
    draw();
  }
}

void NcursesTerminal::suspend() {
  leaveScreen();
  const double stopped = clock_.now();
  signals_.stopProcess();
  hiddenSeconds_ += clock_.now() - stopped;
  signals_.takeContinue();
  comeBack();
}

void NcursesTerminal::comeBack() {
  // While the game was stopped the shell had the terminal: its modes may differ, its screen holds
  // the shell's text, and the size may have changed with the resize signal sent to the shell.
  reset_prog_mode();
  cursorShapeSet_ = false;
  handleResize();
  draw();
}

void NcursesTerminal::throwIfEnded() {
  if (end_ == TerminalEnd::None) return;
  // From here the terminal must be put back within the time limit, whatever the terminal does.
  signals_.startEnding(endSignal_);
  switch (end_) {
    case TerminalEnd::None: return;
    case TerminalEnd::CtrlC: throw ForcedEnd("Ctrl+C");
    case TerminalEnd::Interrupted: throw ForcedEnd("interrupted");
    case TerminalEnd::Terminated: throw ForcedEnd("terminated");
    case TerminalEnd::HungUp: throw ForcedEnd("the terminal was closed");
    case TerminalEnd::OtherSignal: throw ForcedEnd("ended by signal " + std::to_string(endSignal_));
  }
}

bool NcursesTerminal::sizeChanged() const {
  winsize size{};
  return ioctl(options_.outputFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
         (size.ws_row != LINES || size.ws_col != COLS);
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
  // Ending: nothing more is shown, and the terminal may be one that reads nothing.
  if (signals_.endSignal() != 0) return;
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
  const std::string messages[] = {"Haulaby needs 80 x 25;", have, "Please make it larger.", "Ctrl+C quits."};
  const int top = std::max(0, LINES / 2 - 2);
  for (int i = 0; i < 4 && top + i < LINES; ++i) {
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
  service();
  throwIfEnded();
  return queue_.pop();
}

void NcursesTerminal::discardTypeAhead() {
  if (closed_) return;
  // Read first, so that a Ctrl+C typed ahead still ends the game.
  readAvailable();
  queue_.clear();
}

void NcursesTerminal::waitUntil(double deadline, bool wakeOnKey) {
  if (closed_) throw ForcedEnd("the terminal is closed");
  const double hiddenBefore = hiddenSeconds_;
  double heldSince = -1;
  for (;;) {
    service();
    throwIfEnded();
    double now = clock_.now();
    if (!resizeSignalled_) {
      lastSizeCheck_ = now;
      if (sizeChanged()) {
        handleResize();
        draw();
      }
    }
    const bool holding = tooSmall();
    now = clock_.now();
    if (holding && heldSince < 0) heldSince = now;
    if (!holding && heldSince >= 0) {
      hiddenSeconds_ += now - heldSince;
      heldSince = -1;
    }
    // The time the game could not be seen does not count.
    const double end = deadline + (hiddenSeconds_ - hiddenBefore);
    if (!holding) {
      if (wakeOnKey && !queue_.empty()) return;
      if (now >= end) return;
      if (blinking_ && blinkPhaseOn() != drawnBlinkOn_) {
        draw();
        continue;
      }
    }
    double wake = holding ? kForever : end;
    if (blinking_ && !holding) wake = std::min(wake, pc::nextBlinkChange(now, true, false));
    if (decoder_.pending()) wake = std::min(wake, lastInput_ + escapeDelay_);
    if (!resizeSignalled_) wake = std::min(wake, lastSizeCheck_ + kSizeCheckSeconds);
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
    endWith(TerminalEnd::HungUp, SIGHUP);
  } else if ((fds[0].revents & POLLIN) != 0) {
    int pending = 0;
    const bool empty = ioctl(options_.inputFd, FIONREAD, &pending) == 0 && pending == 0;
    emptyWakeups_ = empty ? emptyWakeups_ + 1 : 0;
    if (emptyWakeups_ >= kEmptyWakeupsOfADeadTerminal) endWith(TerminalEnd::HungUp, SIGHUP);
  }
}

}  // namespace haulaby
