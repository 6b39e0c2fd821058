// The terminal on a pseudo-terminal: keys as each terminal type sends them, the ways out, what is
// written for a changed screen, blinking, and holding a wait while the terminal is too small.
#include "frontends/terminal/ncurses_terminal.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "console/audio_out.hpp"
#include "console/console.hpp"
#include "console/forced_end.hpp"
#include "console/keys.hpp"
#include "console/screen.hpp"
#include "console/waiter.hpp"
#include "console/system_clock.hpp"

namespace haulaby {
namespace {

// A pseudo-terminal whose far side this test plays: it types bytes and collects what is written.
class Pty {
 public:
  // A pty whose far side never reads stands for a terminal that stopped reading.
  enum class Reading { Collects, Stalls };
  Pty(int rows, int columns, Reading reading = Reading::Collects) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master_);
    unlockpt(master_);
    slave_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY);
    resize(rows, columns);
    if (reading == Reading::Collects) reader_ = std::thread([this] { collect(); });
  }
  ~Pty() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }
  int slave() const { return slave_; }
  int master() const { return master_; }
  // Starts collecting on a pty made to stall: after forking a child, since a fork while a thread
  // runs may leave the child's allocator locked (AddressSanitizer's is).
  void startCollecting() { reader_ = std::thread([this] { collect(); }); }
  void type(const std::string& bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }
  void resize(int rows, int columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ioctl(master_, TIOCSWINSZ, &size);
  }
  void hangUp() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    ::close(master_);
    master_ = -1;
  }
  // Whether `text` was written within `seconds`; what was written up to it is used up.
  bool waitFor(const std::string& text, double seconds) {
    std::string seen;
    for (double waited = 0; waited < seconds; waited += 0.05) {
      seen += take();
      if (seen.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Everything written so far, and a fresh start for the next look.
  std::string take() {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let the reader catch up
    std::lock_guard<std::mutex> lock(mutex_);
    std::string out;
    out.swap(output_);
    return out;
  }

 private:
  void collect() {
    while (!stop_) {
      pollfd fd{master_, POLLIN, 0};
      if (poll(&fd, 1, 10) <= 0 || (fd.revents & POLLIN) == 0) continue;
      char buffer[4096];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) continue;
      std::lock_guard<std::mutex> lock(mutex_);
      output_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  int master_ = -1;
  int slave_ = -1;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string output_;
  std::thread reader_;
};

class TerminalOnPty : public ::testing::Test {
 protected:
  void open(const char* type, int rows = 25, int columns = 80, const char* locale = "C.UTF-8") {
    setenv("LC_ALL", locale, 1);
    pty_ = std::make_unique<Pty>(rows, columns);
    auto opening = NcursesTerminal::open(clock_, {pty_->slave(), pty_->slave(), type});
    ASSERT_TRUE(opening.terminal) << opening.error;
    terminal_ = std::move(opening.terminal);
  }
  void TearDown() override {
    terminal_.reset();
    pty_.reset();
  }
  // Keys decoded from what was typed, as many as expected or as many as came within a second.
  std::vector<std::string> keysFor(const std::string& bytes, std::size_t expected) {
    pty_->type(bytes);
    std::vector<std::string> keys;
    const double deadline = clock_.now() + 1.0;
    while (keys.size() < expected && clock_.now() < deadline) {
      terminal_->waitUntil(deadline, true);
      for (std::string key = terminal_->pollKey(); !key.empty(); key = terminal_->pollKey())
        keys.push_back(key);
    }
    return keys;
  }

  SystemClock clock_;
  std::unique_ptr<Pty> pty_;
  std::unique_ptr<NcursesTerminal> terminal_;
};

std::string printable(const std::vector<std::string>& keys) {
  std::string out;
  for (const std::string& key : keys) {
    for (unsigned char c : key)
      out += c < 0x20 || c >= 0x7F ? "\\" + std::to_string(c) : std::string(1, static_cast<char>(c));
    out += ' ';
  }
  return out;
}

struct KeyCase {
  const char* bytes;
  std::string key;
};

class KeysUnderTerminalType : public TerminalOnPty, public ::testing::WithParamInterface<const char*> {};

// What the terminals send for the keys the line editor and the game know. The Ctrl keys come in
// the xterm form everywhere (tmux and screen pass it on), and in rxvt's own form.
TEST_P(KeysUnderTerminalType, DecodesEditingCursorAndFunctionKeys) {
  const std::string type = GetParam();
  open(type.c_str());
  const bool xterm = type.rfind("xterm", 0) == 0;
  const bool linux = type == "linux";
  std::vector<KeyCase> cases = {
      {"\x1b[1;5D", keys::CtrlLeft},
      {"\x1b[1;5C", keys::CtrlRight},
      {"\x1b[1;5H", keys::CtrlHome},
      {"\x1b[1;5F", keys::CtrlEnd},
      {"\x1bOd", keys::CtrlLeft},
      {"\x1b[8^", keys::CtrlEnd},
      {linux ? "\x1b[A" : "\x1bOA", keys::Up},
      {linux ? "\x1b[D" : "\x1bOD", keys::Left},
      {xterm ? "\x1bOH" : "\x1b[1~", keys::Home},
      {xterm ? "\x1bOF" : "\x1b[4~", keys::End},
      {"\x1b[2~", keys::Insert},
      {"\x1b[3~", keys::Delete},
      {"\x1b[5~", keys::PageUp},
      {"\x1b[6~", keys::PageDown},
      {linux ? "\x1b[[A" : "\x1bOP", keys::function(1)},
      {"\x1b[21~", keys::function(10)},
      {"a", "a"},
      {"\x7f", keys::Backspace},
      {"\r", keys::Enter},
      {"\t", keys::Tab},
      {"\xc3\xa9", "\x82"},  // é, as code page 437 has it
  };
  // In groups that the keyboard buffer holds whole.
  for (std::size_t first = 0; first < cases.size(); first += 10) {
    std::string bytes;
    std::vector<std::string> expected;
    for (std::size_t i = first; i < std::min(cases.size(), first + 10); ++i) {
      bytes += cases[i].bytes;
      expected.push_back(cases[i].key);
    }
    EXPECT_EQ(printable(keysFor(bytes, expected.size())), printable(expected));
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, KeysUnderTerminalType,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen", "linux"));

TEST_F(TerminalOnPty, EscapeAloneIsAKeyWithinAMomentAndAltKeysAreExtendedKeys) {
  open("xterm-256color");
  EXPECT_EQ(printable(keysFor("\x1b", 1)), printable({keys::Escape}));
  EXPECT_EQ(printable(keysFor("x", 1)), printable({"x"}));
  EXPECT_EQ(printable(keysFor("\x1bx", 1)), printable({keys::extended(45)}));  // Alt+X
  EXPECT_EQ(printable(keysFor("\x1b ", 2)), printable({keys::Escape, " "}));
}

TEST_F(TerminalOnPty, ABadByteIsDroppedAloneAndTheCharactersAroundItArrive) {
  struct BadByteCase {
    const char* locale;
    const char* bytes;
    std::vector<std::string> keys;
  };
  const BadByteCase cases[] = {
      {"C.UTF-8", "\xc3" "AB", {"A", "B"}},                // a lead byte without its continuation
      {"C.UTF-8", "\xff" "x\x80" "y", {"x", "y"}},         // bytes that never start a character
      {"C.UTF-8", "\xe2\x82" "z\xc3\xa9", {"z", "\x82"}},  // a character cut short, then é
      {"C", "a\xc3\xa9" "1\xc3\xbc" "2\xc2\xa3" "b", {"a", "1", "2", "b"}},  // no such characters in C
  };
  for (const BadByteCase& c : cases) {
    open("xterm-256color", 25, 80, c.locale);
    EXPECT_EQ(printable(keysFor(c.bytes, c.keys.size())), printable(c.keys)) << c.locale << " " << c.bytes;
    EXPECT_EQ(terminal_->pollKey(), "") << c.locale << " " << c.bytes;
    TearDown();
  }
}

// Terminals send more than keys: pasted text in brackets, mouse reports, answers to questions,
// focus changes. None of it is typing, and its Esc must not erase the line.
TEST_F(TerminalOnPty, ControlSequencesThatAreNoKeysAreIgnoredWhole) {
  open("xterm-256color");
  const std::string bytes =
      "a\x1b[99;99zb"         // an unknown CSI sequence
      "\x1b[200~c\x1b[201~"   // bracketed paste: the text between is typed
      "\x1b[M !!d"            // an X10 mouse report: three bytes follow the sequence
      "\x1b[<0;1;2Me"         // an SGR mouse report
      "\x1b[?1;2cf"           // the terminal's answer to "who are you"
      "\x1b[Ig\x1b[Oh"        // focus in, focus out
      "\x1b]11;rgb:0000/0000/0000\x1b\\i"  // an OSC answer ended by ST
      "\x1b]10;rgb:ffff/ffff/ffff\x07j"     // ended by BEL
      "\x1bP1$r0m\x1b\\k"     // a DCS answer
      "\x1bOxl";              // an SS3 key nobody knows
  EXPECT_EQ(printable(keysFor(bytes, 12)), printable({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}));
  EXPECT_EQ(terminal_->pollKey(), "");
}

// The PC's keyboard buffer holds 15 keys and refuses the rest at once; so does the terminal's queue.
TEST_F(TerminalOnPty, AtMostFifteenKeysWaitAndTheRestAreDropped) {
  open("xterm-256color");
  std::thread paster([this] { pty_->type(std::string(5000, '7') + "x"); });
  const double end = clock_.now() + 0.5;
  while (clock_.now() < end) terminal_->waitUntil(end, false);  // reads what comes, takes no key
  paster.join();
  std::vector<std::string> keys;
  for (std::string key = terminal_->pollKey(); !key.empty(); key = terminal_->pollKey()) keys.push_back(key);
  EXPECT_EQ(keys, std::vector<std::string>(15, "7"));
}

TEST_F(TerminalOnPty, DiscardingTypeAheadDropsEveryKeyTypedBefore) {
  open("xterm-256color");
  pty_->type("12\x1bOA");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  terminal_->discardTypeAhead();
  EXPECT_EQ(terminal_->pollKey(), "");
  EXPECT_EQ(printable(keysFor("3", 1)), printable({"3"}));
}

TEST_F(TerminalOnPty, CtrlCEndsTheRunEvenWhenTypedAheadOfADiscard) {
  open("xterm-256color");
  pty_->type("5\x03");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  terminal_->discardTypeAhead();
  EXPECT_THROW(terminal_->waitUntil(kForever, true), ForcedEnd);
  EXPECT_EQ(terminal_->endCause(), TerminalEnd::CtrlC);
  EXPECT_EQ(terminal_->exitStatus(), 130);
}

TEST_F(TerminalOnPty, SignalsWakeABlockedWaitAndEndTheRun) {
  const std::pair<int, int> cases[] = {{SIGTERM, 143}, {SIGINT, 130}, {SIGHUP, 129}};
  for (const auto& [signal, status] : cases) {
    open("xterm-256color");
    std::thread sender([number = signal] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      kill(getpid(), number);
    });
    const double start = clock_.now();
    EXPECT_THROW(terminal_->waitUntil(kForever, true), ForcedEnd) << signal;
    sender.join();
    EXPECT_LT(clock_.now() - start, 1.0) << signal;
    EXPECT_EQ(terminal_->exitStatus(), status) << signal;
    TearDown();
  }
}

TEST_F(TerminalOnPty, AClosedTerminalEndsAWaitAtOnce) {
  open("xterm-256color");
  pty_->hangUp();
  const double start = clock_.now();
  EXPECT_THROW(terminal_->waitUntil(kForever, true), ForcedEnd);
  EXPECT_LT(clock_.now() - start, 1.0);
  EXPECT_EQ(terminal_->endCause(), TerminalEnd::HungUp);
}

TEST_F(TerminalOnPty, AWaitWithoutKeysLastsUntilItsDeadline) {
  open("xterm-256color");
  const double start = clock_.now();
  terminal_->waitUntil(start + 0.2, true);
  EXPECT_GE(clock_.now() - start, 0.2);
  pty_->type("k");
  terminal_->waitUntil(clock_.now() + 0.3, false);  // keys do not end a plain pause...
  EXPECT_EQ(terminal_->pollKey(), "k");           // ...and stay in the queue
}

Screen sampleScreen() {
  Screen screen;
  screen.setColors(7, 1, 10);
  screen.clear();
  screen.moveCursor(3, 5);
  screen.writeText("Approximate fuel: 190");
  screen.moveCursor(10, 20);
  screen.setColors(14);
  screen.writeText("\xC9\xCD\xCD\xBB");  // a double-line box corner and edge
  return screen;
}

// A screen that differs in every row from the one before, so that each costs a whole screen to send.
Screen busyScreen(int round) {
  Screen screen;
  for (int row = 1; row <= kRows; ++row) {
    screen.moveCursor(row, 1);
    screen.setColors((round + row) % 15 + 1);
    screen.writeText(std::string(kColumns - 1, static_cast<char>('A' + (round + row) % 26)));
  }
  return screen;
}

// The game's ending, as its main does it: the terminal is closed, then the process ends as the
// terminal says.
[[noreturn]] void endTheRun(NcursesTerminal& terminal) {
  terminal.close();
  TerminalSignals::endBySignal(terminal.endSignal());
}

// The terminal in a child process on `slave`, as in the game: `play` runs until the run is ended
// from outside, then the process ends as the game's main ends it.
pid_t inChild(const Pty& pty, const std::function<void(NcursesTerminal&)>& play, bool controllingTerminal = false) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  ::close(pty.master());  // the far side is the test's: its closing must hang the terminal up
  const int slave = pty.slave();
  if (controllingTerminal) {
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
  }
  SystemClock clock;
  auto opening = NcursesTerminal::open(clock, {slave, slave, "xterm-256color"});
  if (!opening.terminal) _exit(90);
  try {
    play(*opening.terminal);
  } catch (const ForcedEnd&) {
    endTheRun(*opening.terminal);
  }
  _exit(91);
}

void showAndWait(NcursesTerminal& terminal) {
  terminal.present(sampleScreen(), CursorShape::Hidden);
  for (;;) terminal.waitUntil(kForever, true);
}

// How the child ended (as waitpid tells), or nothing when it still ran after `seconds`; it is then killed.
std::optional<int> endOf(pid_t pid, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return std::nullopt;
}

std::string howItEnded(int status) {
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  if (WIFEXITED(status)) return "exited with " + std::to_string(WEXITSTATUS(status));
  return "status " + std::to_string(status);
}

std::string killedBy(int signal) { return "killed by signal " + std::to_string(signal); }

TEST(TerminalEnd, EachEndingSignalRestoresTheTerminalAndEndsTheProcessByThatSignal) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, 0}) {
    Pty pty(25, 80, Pty::Reading::Stalls);
    termios before{};
    tcgetattr(pty.slave(), &before);
    const pid_t pid = inChild(pty, showAndWait);
    pty.startCollecting();
    ASSERT_TRUE(pty.waitFor("Approximate fuel", 5)) << signal;
    if (signal == 0) pty.type("\x03");  // Ctrl+C typed ends the run as an interrupt does
    else kill(pid, signal);
    const std::optional<int> status = endOf(pid, 2);
    ASSERT_TRUE(status) << signal << ": still running";
    EXPECT_EQ(howItEnded(*status), killedBy(signal == 0 ? SIGINT : signal));
    termios after{};
    tcgetattr(pty.slave(), &after);
    EXPECT_EQ(after.c_lflag, before.c_lflag) << signal;
    EXPECT_NE(pty.take().find("\x1b[?1049l"), std::string::npos) << signal << ": the shell's screen is not back";
  }
}

// A closed terminal sends SIGHUP to the game, and often more than one (for the session, for the
// shell that ended): the game ends the same way however many come and when.
TEST(TerminalEnd, AHangUpEndsTheProcessBySighupHoweverManyCome) {
  for (const int extra : {0, 1, 3}) {
    Pty pty(25, 80, Pty::Reading::Stalls);
    const pid_t pid = inChild(pty, showAndWait, true);
    pty.startCollecting();
    ASSERT_TRUE(pty.waitFor("Approximate fuel", 5)) << howItEnded(endOf(pid, 0).value_or(-1));
    pty.hangUp();
    for (int i = 0; i < extra; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      kill(pid, SIGHUP);
    }
    const std::optional<int> status = endOf(pid, 2);
    ASSERT_TRUE(status) << extra << ": still running";
    EXPECT_EQ(howItEnded(*status), killedBy(SIGHUP)) << extra;
  }
}

// A terminal that stopped reading (a stopped ssh, a frozen window) must not keep the game alive.
TEST(TerminalEnd, SigtermEndsTheGameWithinASecondWhileTheTerminalReadsNothing) {
  Pty pty(25, 80, Pty::Reading::Stalls);
  const pid_t pid = inChild(pty, [](NcursesTerminal& terminal) {
    SystemClock clock;
    for (int round = 0;; ++round) {
      terminal.present(busyScreen(round), CursorShape::Hidden);
      terminal.waitUntil(clock.now() + 0.001, false);
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // long enough to fill what the pty holds
  kill(pid, SIGTERM);
  const std::optional<int> status = endOf(pid, 1);
  ASSERT_TRUE(status) << "still running a second after SIGTERM";
  EXPECT_EQ(howItEnded(*status), killedBy(SIGTERM));
}

TEST_F(TerminalOnPty, ShowsTextColoursAndBoxCharacters) {
  open("xterm-256color");
  terminal_->present(sampleScreen(), CursorShape::Hidden);
  const std::string out = pty_->take();
  EXPECT_NE(out.find("Approximate fuel: 190"), std::string::npos);
  EXPECT_NE(out.find("\xE2\x95\x94\xE2\x95\x90\xE2\x95\x90\xE2\x95\x97"), std::string::npos);  // ╔══╗
  EXPECT_NE(out.find("\x1b[44m"), std::string::npos);  // PC blue paper
  EXPECT_NE(out.find("\x1b[93m"), std::string::npos);  // PC yellow (14) is bright yellow
}

TEST_F(TerminalOnPty, ARedrawnScreenCostsOnlyWhatChanged) {
  open("xterm-256color");
  Screen screen = sampleScreen();
  terminal_->present(screen, CursorShape::Hidden);
  EXPECT_NE(pty_->take().find("Approximate fuel: 190"), std::string::npos);
  terminal_->present(screen, CursorShape::Hidden);
  EXPECT_EQ(pty_->take().size(), 0u);
  // The game clears (here in another colour) and draws afresh; only the changed figures travel.
  screen.setColors(14);
  screen.clear();
  screen.setColors(7);
  screen.moveCursor(3, 5);
  screen.writeText("Approximate fuel: 178");
  screen.moveCursor(10, 20);
  screen.setColors(14);
  screen.writeText("\xC9\xCD\xCD\xBB");
  terminal_->present(screen, CursorShape::Hidden);
  const std::string out = pty_->take();
  EXPECT_NE(out.find("78"), std::string::npos);
  EXPECT_LT(out.size(), 40u) << out;
}

TEST_F(TerminalOnPty, BlinkingCellsAloneWakeAWait) {
  open("xterm-256color");
  Screen screen = sampleScreen();
  terminal_->present(screen, CursorShape::Hidden);
  pty_->take();
  terminal_->waitUntil(clock_.now() + 0.6, false);
  EXPECT_EQ(pty_->take(), "");  // nothing blinks: nothing is written while waiting

  screen.moveCursor(2, 60);
  screen.setColors(31);
  screen.writeText("40");
  terminal_->present(screen, CursorShape::Hidden);
  pty_->take();
  // Over 0.6 seconds the "40" is hidden and shown again at least once each.
  const double end = clock_.now() + 0.6;
  int showings = 0;
  int hidings = 0;
  while (clock_.now() < end) {
    terminal_->waitUntil(std::min(end, clock_.now() + 0.1), false);
    const std::string chunk = pty_->take();
    if (chunk.find("40") != std::string::npos) ++showings;
    else if (!chunk.empty()) ++hidings;
  }
  EXPECT_GE(showings, 1);
  EXPECT_GE(hidings, 1);
}

TEST_F(TerminalOnPty, TheCursorIsHiddenButWhileTypingAndTallerInInsertMode) {
  struct ShapeCase {
    const char* type;
    CursorShape shape;
    const char* expected;
  };
  const ShapeCase cases[] = {
      {"xterm-256color", CursorShape::Normal, "\x1b[3 q"},  // an underline
      {"xterm-256color", CursorShape::Tall, "\x1b[1 q"},    // a block
      {"xterm-256color", CursorShape::Hidden, "\x1b[?25l"},
      {"linux", CursorShape::Tall, "\x1b[?25h\x1b[?8c"},   // the console's block cursor
      {"linux", CursorShape::Normal, "\x1b[?25h\x1b[?0c"},
  };
  for (const ShapeCase& c : cases) {
    open(c.type);
    const Screen screen = sampleScreen();
    terminal_->present(screen, c.shape == CursorShape::Hidden ? CursorShape::Normal : CursorShape::Hidden);
    pty_->take();
    terminal_->present(screen, c.shape);
    EXPECT_NE(pty_->take().find(c.expected), std::string::npos) << c.type << " " << static_cast<int>(c.shape);
    TearDown();
  }
}

TEST_F(TerminalOnPty, TooSmallTerminalHoldsTheWaitUntilItGrowsAndKeepsTheKeys) {
  open("xterm-256color", 20, 70);
  terminal_->present(sampleScreen(), CursorShape::Hidden);
  const std::string message = pty_->take();
  EXPECT_NE(message.find("80 x 25"), std::string::npos) << message;
  EXPECT_NE(message.find("70 x 20"), std::string::npos) << message;
  EXPECT_NE(message.find("Ctrl+C quits."), std::string::npos) << message;
  EXPECT_EQ(message.find("Approximate fuel"), std::string::npos);

  pty_->type("y");
  std::thread grower([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    pty_->resize(30, 100);
    kill(getpid(), SIGWINCH);
  });
  const double start = clock_.now();
  terminal_->waitUntil(start + 0.05, true);  // neither the key nor the deadline ends it while too small
  grower.join();
  EXPECT_GE(clock_.now() - start, 0.3);
  EXPECT_NE(pty_->take().find("Approximate fuel: 190"), std::string::npos);
  EXPECT_EQ(terminal_->pollKey(), "y");
}

// The pause of "50,000 pounds of cargo has filled your trailer!" and every other timed pause
// lasts its full length while the game can be seen: time behind the too-small message does not count.
TEST_F(TerminalOnPty, ATimedPauseLastsItsLengthWhileTheGameCanBeSeen) {
  open("xterm-256color");
  SilentAudio audio;
  Console console(*terminal_, *terminal_, clock_, audio);
  console.printLine({"50,000 pounds of cargo has filled your trailer!"});
  double grown = 0;
  std::thread shrinker([this, &grown] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    pty_->resize(20, 70);
    kill(getpid(), SIGWINCH);
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    pty_->resize(25, 80);
    grown = clock_.now();
    kill(getpid(), SIGWINCH);
  });
  console.timedPause(2);  // one to two seconds, by the wall clock's whole seconds
  shrinker.join();
  // At most 0.1 s of it was seen before the terminal shrank, so at least 0.9 s are left.
  EXPECT_GE(clock_.now() - grown, 0.8);
}

// Without a controlling terminal (setsid, some service managers) no SIGWINCH comes; the size is
// looked at again once a second of a wait.
TEST_F(TerminalOnPty, WithoutResizeSignalsTheSizeIsCheckedOnceASecond) {
  open("xterm-256color");
  terminal_->present(sampleScreen(), CursorShape::Hidden);
  pty_->take();
  std::thread resizer([this] {
    pty_->resize(20, 70);  // this pty is no controlling terminal: the kernel sends no signal
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    pty_->resize(30, 100);
  });
  terminal_->waitUntil(clock_.now() + 0.1, false);
  resizer.join();
  const std::string out = pty_->take();
  EXPECT_NE(out.find("70 x 20"), std::string::npos) << out;
  EXPECT_NE(out.find("Approximate fuel: 190"), std::string::npos) << out;
}

TEST_F(TerminalOnPty, WithoutAnAlternateScreenTheScreenIsClearedAtTheEnd) {
  open("linux");
  terminal_->present(sampleScreen(), CursorShape::Hidden);
  pty_->take();
  terminal_->close();
  EXPECT_NE(pty_->take().find("\x1b[H\x1b[J"), std::string::npos);
}

TEST_F(TerminalOnPty, ClosingPutsTheTerminalModesBack) {
  Pty pty(25, 80);
  termios before{};
  tcgetattr(pty.slave(), &before);
  {
    auto opening = NcursesTerminal::open(clock_, {pty.slave(), pty.slave(), "xterm-256color"});
    ASSERT_TRUE(opening.terminal);
    termios during{};
    tcgetattr(pty.slave(), &during);
    EXPECT_EQ(during.c_lflag & (ECHO | ICANON | ISIG), 0u);
    opening.terminal->present(sampleScreen(), CursorShape::Normal);
  }
  termios after{};
  tcgetattr(pty.slave(), &after);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  const std::string out = pty.take();
  EXPECT_NE(out.find("\x1b[?1049l"), std::string::npos);  // the shell's screen is back
  EXPECT_NE(out.rfind("\x1b[?25h"), std::string::npos);   // with its cursor
}

TEST(TerminalOpening, RefusesWhatIsNoTerminalAndUnknownTypesPolitely) {
  SystemClock clock;
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  auto notTty = NcursesTerminal::open(clock, {pipeFds[0], pipeFds[1], "xterm"});
  EXPECT_FALSE(notTty.terminal);
  EXPECT_EQ(notTty.error, "standard input is not a terminal");
  close(pipeFds[0]);
  close(pipeFds[1]);

  Pty pty(25, 80);
  auto unknown = NcursesTerminal::open(clock, {pty.slave(), pty.slave(), "no-such-terminal"});
  EXPECT_FALSE(unknown.terminal);
  EXPECT_NE(unknown.error.find("no-such-terminal"), std::string::npos);
  EXPECT_NE(unknown.error.find("TERM=xterm-256color haulaby"), std::string::npos) << unknown.error;
  auto dumb = NcursesTerminal::open(clock, {pty.slave(), pty.slave(), "dumb"});
  EXPECT_FALSE(dumb.terminal);
  EXPECT_NE(dumb.error.find("cannot place the cursor"), std::string::npos);
  EXPECT_EQ(pty.take(), "");  // nothing reached the terminal
}

}  // namespace
}  // namespace haulaby
