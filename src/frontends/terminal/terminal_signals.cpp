#include "frontends/terminal/terminal_signals.hpp"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace haulaby {

namespace {

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT, SIGTRAP, SIGSYS};

// A signal handler can reach nothing but static storage, so what the handlers read and write lives
// here, and only one TerminalSignals may exist at a time. Everything a handler touches is either
// a sig_atomic_t flag or set up before the handlers are installed.
struct HandlerState {
  volatile std::sig_atomic_t endSignal = 0;
  volatile std::sig_atomic_t resized = 0;
  int wakeRead = -1;
  int wakeWrite = -1;
  volatile std::sig_atomic_t restoreArmed = 0;
  int restoreFd = -1;
  termios restoreModes{};
  char restoreBytes[1024] = {};
  std::size_t restoreLength = 0;
  struct sigaction previous[NSIG] = {};
  bool installed = false;
};

HandlerState handlerState;

void wake() {
  const int saved = errno;
  const char byte = 1;
  // A full pipe already holds a wake-up; losing this byte loses nothing.
  [[maybe_unused]] const ssize_t written = write(handlerState.wakeWrite, &byte, 1);
  errno = saved;
}

extern "C" void onEndSignal(int signal) {
  if (handlerState.endSignal == 0) handlerState.endSignal = signal;
  wake();
}

extern "C" void onResize(int) {
  handlerState.resized = 1;
  wake();
}

extern "C" void onCrash(int signal) {
  // Only async-signal-safe calls: write() and tcsetattr().
  if (handlerState.restoreArmed != 0) {
    handlerState.restoreArmed = 0;
    const char* bytes = handlerState.restoreBytes;
    std::size_t left = handlerState.restoreLength;
    while (left > 0) {
      const ssize_t written = write(handlerState.restoreFd, bytes, left);
      if (written <= 0) break;
      bytes += written;
      left -= static_cast<std::size_t>(written);
    }
    tcsetattr(handlerState.restoreFd, TCSANOW, &handlerState.restoreModes);
  }
  // SA_RESETHAND has put back the default action: raising the signal again ends the process as it
  // would have ended without us (with a core dump where the system keeps one).
  raise(signal);
}

void install(int signal, void (*handler)(int), int flags) {
  struct sigaction action{};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, &handlerState.previous[signal]);
}

}  // namespace

TerminalSignals::TerminalSignals() {
  assert(!handlerState.installed && "only one TerminalSignals at a time");
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return;
  handlerState.wakeRead = fds[0];
  handlerState.wakeWrite = fds[1];
  handlerState.endSignal = 0;
  handlerState.resized = 0;
  handlerState.restoreArmed = 0;
  for (int signal : kEndSignals) install(signal, onEndSignal, SA_RESTART);
  install(SIGWINCH, onResize, SA_RESTART);
  for (int signal : kCrashSignals) install(signal, onCrash, SA_RESETHAND | SA_NODEFER);
  handlerState.installed = true;
  ok_ = true;
}

TerminalSignals::~TerminalSignals() {
  if (!ok_) return;
  handlerState.restoreArmed = 0;
  for (int signal : kEndSignals) sigaction(signal, &handlerState.previous[signal], nullptr);
  sigaction(SIGWINCH, &handlerState.previous[SIGWINCH], nullptr);
  for (int signal : kCrashSignals) sigaction(signal, &handlerState.previous[signal], nullptr);
  close(handlerState.wakeRead);
  close(handlerState.wakeWrite);
  handlerState.wakeRead = handlerState.wakeWrite = -1;
  handlerState.installed = false;
}

int TerminalSignals::wakeFd() const { return handlerState.wakeRead; }

void TerminalSignals::clearWake() {
  char buffer[64];
  while (read(handlerState.wakeRead, buffer, sizeof buffer) > 0) {
  }
}

int TerminalSignals::endSignal() const { return handlerState.endSignal; }

bool TerminalSignals::takeResize() {
  if (handlerState.resized == 0) return false;
  handlerState.resized = 0;
  return true;
}

void TerminalSignals::armEmergencyRestore(int fd, const termios& modes, std::string_view bytes) {
  handlerState.restoreArmed = 0;
  handlerState.restoreFd = fd;
  handlerState.restoreModes = modes;
  handlerState.restoreLength = std::min(bytes.size(), sizeof handlerState.restoreBytes);
  std::memcpy(handlerState.restoreBytes, bytes.data(), handlerState.restoreLength);
  handlerState.restoreArmed = 1;
}

void TerminalSignals::disarmEmergencyRestore() { handlerState.restoreArmed = 0; }

}  // namespace haulaby
