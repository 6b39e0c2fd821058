#include "console/console.hpp"

namespace haulaby {

Console::Console(Display& display, KeySource& keys, Clock& clock, AudioOut& audio, ConsoleEvents* events)
    : events_(events),
      waiter_(screen_, display, keys, clock),
      speaker_(audio, waiter_, events),
      keyboard_(screen_, waiter_, speaker_, events) {
  screen_.watch(events);
  if (events != nullptr) events->consoleOpened(screen_);
}

Console::~Console() {
  if (events_ != nullptr) events_->consoleClosing(screen_);
}

void Console::busyPause(int count) {
  // The old count took no noticeable time; a millisecond a count lets a flashing colour be seen.
  waiter_.waitUntil(waiter_.now() + count * 0.001, false);
}

}  // namespace haulaby
