#pragma once

#include <cstdint>
#include <thread>

namespace haulaby {

// SIGINT, SIGTERM and SIGHUP while the window is open. SDL's own handlers only set a flag that its next
// pump reads and cannot say which signal came, and a signal may interrupt any of the program's threads
// rather than the one waiting for events. So the handlers here write the signal's number to a pipe, and a
// thread asleep on that pipe posts it to SDL's event queue as an event of the given type (the number in
// its user.code), which wakes the window's wait wherever the signal landed.
// Only one instance may exist at a time; its destructor puts back the handlers it replaced.
class WindowSignals {
 public:
  explicit WindowSignals(std::uint32_t eventType);
  ~WindowSignals();
  WindowSignals(const WindowSignals&) = delete;
  WindowSignals& operator=(const WindowSignals&) = delete;

  // False when the pipe could not be made; the handlers are then not installed.
  bool ok() const { return ok_; }

 private:
  void forward();

  std::uint32_t eventType_;
  bool ok_ = false;
  std::thread forwarder_;
};

}  // namespace haulaby
