#include "frontends/sdl/window_signals.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>

namespace haulaby {

namespace {

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP};
// Written by the destructor: no signal has the number 0.
constexpr char kStopForwarding = 0;

// A handler reaches only static storage: the pipe's ends, set before the handlers are installed.
struct HandlerState {
  int read = -1;
  int write = -1;
  struct sigaction previous[NSIG] = {};
  bool installed = false;
};

HandlerState handlerState;

extern "C" void onSignalEndingTheWindow(int signal) {
  const int saved = errno;
  const char number = static_cast<char>(signal);
  // The write end does not block: a full pipe holds more than enough ends already.
  [[maybe_unused]] const ssize_t written = ::write(handlerState.write, &number, 1);
  errno = saved;
}

// As if the signal had not been caught, so that the shell sees what ended the game (128 + its number).
[[noreturn]] void endBySignal(int signal) {
  struct sigaction fallback{};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
  _exit(128 + signal);
}

}  // namespace

WindowSignals::WindowSignals(std::uint32_t eventType) : eventType_(eventType) {
  assert(!handlerState.installed && "only one WindowSignals at a time");
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return;
  fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  handlerState.read = fds[0];
  handlerState.write = fds[1];
  forwarder_ = std::thread(&WindowSignals::forward, this);
  for (int signal : kEndSignals) {
    struct sigaction action{};
    action.sa_handler = onSignalEndingTheWindow;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, &handlerState.previous[signal]);
  }
  handlerState.installed = true;
  ok_ = true;
}

WindowSignals::~WindowSignals() {
  if (!ok_) return;
  for (int signal : kEndSignals) sigaction(signal, &handlerState.previous[signal], nullptr);
  handlerState.installed = false;
  [[maybe_unused]] const ssize_t written = ::write(handlerState.write, &kStopForwarding, 1);
  forwarder_.join();
  ::close(handlerState.read);
  ::close(handlerState.write);
  handlerState.read = handlerState.write = -1;
}

std::optional<char> WindowSignals::nextByte(int timeoutMilliseconds) {
  for (;;) {
    pollfd readable{handlerState.read, POLLIN, 0};
    const int ready = poll(&readable, 1, timeoutMilliseconds);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return std::nullopt;
    char number = kStopForwarding;
    const ssize_t got = ::read(handlerState.read, &number, 1);
    if (got < 0 && errno == EINTR) continue;
    // A pipe that fails ends the forwarding rather than hold the window.
    return got == 1 ? number : kStopForwarding;
  }
}

void WindowSignals::forward() {
  using Clock = std::chrono::steady_clock;
  int ending = 0;
  Clock::time_point deadline;
  for (;;) {
    int timeout = -1;
    if (ending != 0) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
      timeout = static_cast<int>(std::max<decltype(left)>(left, 0));
    }
    const std::optional<char> number = nextByte(timeout);
    // The window is held beyond its time, by a display server that does not answer.
    if (!number) endBySignal(ending);
    if (*number == kStopForwarding) return;
    if (ending == 0) {
      ending = *number;
      deadline = Clock::now() + std::chrono::milliseconds(kEndingMilliseconds);
    }
    SDL_Event event{};
    event.type = eventType_;
    event.user.code = *number;
    // SDL_PushEvent is safe from any thread and wakes a thread blocked in SDL_WaitEvent.
    SDL_PushEvent(&event);
  }
}

}  // namespace haulaby
