#include "frontends/terminal/terminal_signals.hpp"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace haulaby {

namespace {

// SIGALRM is among them: sent from outside it ends the game like the others. The ending timer
// raises it too, and is told apart by its si_code.
constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT, SIGTRAP, SIGSYS};
constexpr int kJobSignals[] = {SIGWINCH, SIGTSTP, SIGCONT};

// A signal handler can reach nothing but static storage, so what the handlers read and write lives
// here, and only one TerminalSignals may exist at a time. Everything a handler touches is either
// a sig_atomic_t flag or set up before the handlers are installed.
struct HandlerState {
  volatile std::sig_atomic_t endSignal = 0;
  volatile std::sig_atomic_t resized = 0;
  volatile std::sig_atomic_t suspended = 0;
  volatile std::sig_atomic_t continued = 0;
  volatile std::sig_atomic_t endingStarted = 0;
  volatile std::sig_atomic_t endingSignal = 0;
  timer_t endingTimer{};
  int wakeRead = -1;
  int wakeWrite = -1;
  volatile std::sig_atomic_t restoreArmed = 0;
  int restoreFd = -1;
  int restoreWriter = -1;  // the same terminal opened anew without blocking, or -1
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

// Async-signal-safe: timer_settime is.
void startEndingTimer(int signal) {
  if (handlerState.endingStarted != 0) return;
  handlerState.endingStarted = 1;
  handlerState.endingSignal = signal;
  const double seconds = TerminalSignals::kEndingSeconds;
  itimerspec limit{};
  limit.it_value.tv_sec = static_cast<time_t>(seconds);
  limit.it_value.tv_nsec = static_cast<long>((seconds - static_cast<double>(limit.it_value.tv_sec)) * 1e9);
  timer_settime(handlerState.endingTimer, 0, &limit, nullptr);
}

// Only async-signal-safe calls: write() and tcsetattr(). The bytes go out without blocking where
// the terminal could be opened so; otherwise only a crash, which happens while the terminal still
// reads, writes them through the game's own descriptor.
void emergencyRestore(bool mayBlock) {
  if (handlerState.restoreArmed == 0) return;
  handlerState.restoreArmed = 0;
  const int fd = handlerState.restoreWriter >= 0 ? handlerState.restoreWriter : mayBlock ? handlerState.restoreFd : -1;
  const char* bytes = handlerState.restoreBytes;
  std::size_t left = handlerState.restoreLength;
  while (fd >= 0 && left > 0) {
    const ssize_t written = write(fd, bytes, left);
    if (written <= 0) break;
    bytes += written;
    left -= static_cast<std::size_t>(written);
  }
  // TCSANOW: TCSADRAIN would wait for a terminal that may never read again.
  tcsetattr(handlerState.restoreFd, TCSANOW, &handlerState.restoreModes);
}

extern "C" void onEndSignal(int signal) {
  if (handlerState.endSignal == 0) handlerState.endSignal = signal;
  startEndingTimer(signal);
  wake();
}

extern "C" void onAlarm(int signal, siginfo_t* info, void*) {
  if (info == nullptr || info->si_code != SI_TIMER) {
    onEndSignal(signal);
    return;
  }
  // The orderly end did not finish in time: put back what can be put back, and end.
  emergencyRestore(false);
  TerminalSignals::endBySignal(handlerState.endingSignal);
}

extern "C" void onJobSignal(int signal) {
  if (signal == SIGWINCH) handlerState.resized = 1;
  if (signal == SIGTSTP) handlerState.suspended = 1;
  if (signal == SIGCONT) handlerState.continued = 1;
  wake();
}

extern "C" void onCrash(int signal) {
  emergencyRestore(true);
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

void unblock(int signal) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace

TerminalSignals::TerminalSignals() {
  assert(!handlerState.installed && "only one TerminalSignals at a time");
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return;
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGALRM;
  if (timer_create(CLOCK_MONOTONIC, &event, &handlerState.endingTimer) != 0) {
    close(fds[0]);
    close(fds[1]);
    return;
  }
  handlerState.wakeRead = fds[0];
  handlerState.wakeWrite = fds[1];
  handlerState.endSignal = 0;
  handlerState.resized = 0;
  handlerState.suspended = 0;
  handlerState.continued = 0;
  handlerState.endingStarted = 0;
  handlerState.restoreArmed = 0;
  for (int signal : kEndSignals) {
    if (signal == SIGALRM) {
      struct sigaction action{};
      action.sa_sigaction = onAlarm;
      sigemptyset(&action.sa_mask);
      action.sa_flags = SA_SIGINFO | SA_RESTART;
      sigaction(signal, &action, &handlerState.previous[signal]);
    } else {
      install(signal, onEndSignal, SA_RESTART);
    }
  }
  for (int signal : kJobSignals) install(signal, onJobSignal, SA_RESTART);
  for (int signal : kCrashSignals) install(signal, onCrash, SA_RESETHAND | SA_NODEFER);
  handlerState.installed = true;
  ok_ = true;
}

TerminalSignals::~TerminalSignals() {
  if (!ok_) return;
  stopEndingTimer();
  disarmEmergencyRestore();
  timer_delete(handlerState.endingTimer);
  for (int signal : kEndSignals) sigaction(signal, &handlerState.previous[signal], nullptr);
  for (int signal : kJobSignals) sigaction(signal, &handlerState.previous[signal], nullptr);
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

namespace {
bool take(volatile std::sig_atomic_t& flag) {
  if (flag == 0) return false;
  flag = 0;
  return true;
}
}  // namespace

bool TerminalSignals::takeResize() { return take(handlerState.resized); }
bool TerminalSignals::takeSuspend() { return take(handlerState.suspended); }
bool TerminalSignals::takeContinue() { return take(handlerState.continued); }

void TerminalSignals::stopProcess() {
  struct sigaction stop{};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  struct sigaction ours{};
  sigaction(SIGTSTP, &stop, &ours);
  unblock(SIGTSTP);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
}

void TerminalSignals::startEnding(int signal) { startEndingTimer(signal); }

void TerminalSignals::stopEndingTimer() {
  const itimerspec off{};
  timer_settime(handlerState.endingTimer, 0, &off, nullptr);
}

void TerminalSignals::armEmergencyRestore(int fd, const termios& modes, std::string_view bytes) {
  disarmEmergencyRestore();
  handlerState.restoreFd = fd;
  handlerState.restoreModes = modes;
  handlerState.restoreLength = std::min(bytes.size(), sizeof handlerState.restoreBytes);
  std::memcpy(handlerState.restoreBytes, bytes.data(), handlerState.restoreLength);
  // A description of its own, so that making it non-blocking leaves the shell's descriptor alone.
  char path[PATH_MAX];
  if (ttyname_r(fd, path, sizeof path) == 0)
    handlerState.restoreWriter = open(path, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  handlerState.restoreArmed = 1;
}

void TerminalSignals::disarmEmergencyRestore() {
  handlerState.restoreArmed = 0;
  if (handlerState.restoreWriter >= 0) close(handlerState.restoreWriter);
  handlerState.restoreWriter = -1;
}

void TerminalSignals::endBySignal(int signal) {
  if (signal <= 0 || signal >= NSIG) _exit(1);
  struct sigaction fallback{};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  unblock(signal);
  raise(signal);
  _exit(128 + signal);
}

}  // namespace haulaby
