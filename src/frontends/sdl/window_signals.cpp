#include "frontends/sdl/window_signals.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <csignal>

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

void WindowSignals::forward() {
  for (;;) {
    char number = 0;
    const ssize_t got = ::read(handlerState.read, &number, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || number == kStopForwarding) return;
    SDL_Event event{};
    event.type = eventType_;
    event.user.code = number;
    // SDL_PushEvent is safe from any thread and wakes a thread blocked in SDL_WaitEvent.
    SDL_PushEvent(&event);
  }
}

}  // namespace haulaby
