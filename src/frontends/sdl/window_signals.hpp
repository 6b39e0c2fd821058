#pragma once

#include <cstdint>
#include <optional>
#include <thread>

namespace haulaby {

// SIGINT, SIGTERM and SIGHUP while the window is open. SDL's own handlers only set a flag that its next
// pump reads and cannot say which signal came, and a signal may interrupt any of the program's threads
// rather than the one waiting for events. So the handlers here write the signal's number to a pipe, and a
// thread asleep on that pipe posts it to SDL's event queue as an event of the given type (the number in
// its user.code), which wakes the window's wait wherever the signal landed.
// From the first of those signals the window has kEndingMilliseconds to let them go (the destructor): a
// display server that has stopped answering holds the window in its next call to it, so after that
// time that thread ends the process by the signal, as its default action would have.
// Only one instance may exist at a time; its destructor puts back the handlers it replaced.
class WindowSignals {
 public:
  static constexpr int kEndingMilliseconds = 500;

  explicit WindowSignals(std::uint32_t eventType);
  ~WindowSignals();
  WindowSignals(const WindowSignals&) = delete;
  WindowSignals& operator=(const WindowSignals&) = delete;

  // False when the pipe could not be made; the handlers are then not installed.
  bool ok() const { return ok_; }

 private:
  void forward();
  // The next byte of the pipe, waiting up to `timeoutMilliseconds` (-1: for ever); none when the time is up.
  static std::optional<char> nextByte(int timeoutMilliseconds);

  std::uint32_t eventType_;
  bool ok_ = false;
  std::thread forwarder_;
};

}  // namespace haulaby
