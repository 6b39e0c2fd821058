#include "frontends/terminal/ncurses_terminal.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include "console/forced_end.hpp"
#include "console/waiter.hpp"
#include "frontends/terminal/terminfo.hpp"
#include "pc/blink_timing.hpp"

namespace haulaby {

namespace {

constexpr int kEmptyWakeupsOfADeadTerminal = 3;
// Without SIGWINCH the size is looked at least this often while a wait blocks.
constexpr double kSizeCheckSeconds = 1.0;

}  // namespace

NcursesTerminal::Opening NcursesTerminal::open(Clock& clock, const Options& options) {
  Opening opening;
  std::unique_ptr<NcursesTerminal> terminal(new NcursesTerminal(clock, options));
  if (terminal->start(opening.error)) opening.terminal = std::move(terminal);
  return opening;
}

NcursesTerminal::Opening NcursesTerminal::open(Clock& clock) { return open(clock, Options{}); }

NcursesTerminal::NcursesTerminal(Clock& clock, const Options& options)
    : clock_(clock), options_(options), input_(clock, options.inputFd), output_(clock, options.outputFd) {}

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
  const bool canPlaceCursor = !terminfoString("cup").empty() && tigetflag("hc") <= 0;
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
  // SIGWINCH reaches the process only from its controlling terminal.
  const pid_t session = tcgetsid(options_.outputFd);
  resizeSignalled_ = session != -1 && session == getsid(0);
  const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  output_.start(utf8);
  input_.start(utf8);
  signals_.armEmergencyRestore(options_.outputFd, savedModes_, output_.emergencyRestore());
  handleResize();
  return true;
}

void NcursesTerminal::close() {
  if (!closed_) {
    closed_ = true;
    output_.leave();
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
  const TerminalInput::Requests requests = input_.readAvailable();
  if (requests.interrupt) endWith(TerminalEnd::CtrlC, SIGINT);
  if (requests.suspend) suspendWanted_ = true;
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
  output_.leave();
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
  // Leaving switched the keypad's transmit mode off, and ncurses switches it on again only in a
  // read of its own, which this terminal never makes.
  keypad(stdscr, TRUE);
  output_.comeBack();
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

void NcursesTerminal::present(const Screen& screen, CursorShape cursor) {
  if (closed_) return;
  output_.keep(screen, cursor);
  // Ending: nothing more is shown, and the terminal may be one that reads nothing.
  if (signals_.endSignal() != 0) return;
  if (signals_.takeResize()) handleResize();
  output_.draw();
}

void NcursesTerminal::draw() {
  if (!closed_) output_.draw();
}

std::string NcursesTerminal::pollKey() {
  if (closed_) return {};
  service();
  throwIfEnded();
  return input_.pollKey();
}

void NcursesTerminal::discardTypeAhead() {
  if (closed_) return;
  // Read first, so that a Ctrl+C typed ahead still ends the game.
  readAvailable();
  input_.discardKeys();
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
    const bool holding = output_.tooSmall();
    now = clock_.now();
    if (holding && heldSince < 0) heldSince = now;
    if (!holding && heldSince >= 0) {
      hiddenSeconds_ += now - heldSince;
      heldSince = -1;
    }
    // The time the game could not be seen does not count.
    const double end = deadline + (hiddenSeconds_ - hiddenBefore);
    if (!holding) {
      if (wakeOnKey && input_.hasKey()) return;
      if (now >= end) return;
      if (output_.blinkPhaseChanged()) {
        draw();
        continue;
      }
    }
    double wake = holding ? kForever : end;
    if (output_.blinking() && !holding) wake = std::min(wake, pc::nextBlinkChange(now, true, false));
    wake = std::min(wake, input_.escapeDeadline());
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
