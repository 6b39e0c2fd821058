#pragma once

#include <algorithm>
#include <vector>

#include "console/console_events.hpp"

namespace haulaby {

// Several observers of one console, each told everything in the order they were added: a main that
// keeps a journal and speaks the game, say, hands the console this list as its one observer.
class ConsoleEventsList final : public ConsoleEvents {
 public:
  // Adds an observer (null is left out); it must outlive the console it hears.
  void add(ConsoleEvents* events) {
    if (events != nullptr) list_.push_back(events);
  }
  bool empty() const { return list_.empty(); }

  void consoleOpened(const Screen& screen) override { tell(&ConsoleEvents::consoleOpened, screen); }
  void consoleClosing(const Screen& screen) override { tell(&ConsoleEvents::consoleClosing, screen); }
  void toneRequested(int frequency, int length) override { tell(&ConsoleEvents::toneRequested, frequency, length); }
  void toneStopped() override { tell(&ConsoleEvents::toneStopped); }
  void modeSet(SoundMode mode) override { tell(&ConsoleEvents::modeSet, mode); }
  void pauseBegins(int seconds) override { tell(&ConsoleEvents::pauseBegins, seconds); }
  void readBegins(const ReadRequest& request) override { tell(&ConsoleEvents::readBegins, request); }
  void keyAwaited(CursorShape cursor) override { tell(&ConsoleEvents::keyAwaited, cursor); }
  void characterWritten(int row, int column, const Cell& cell) override {
    tell(&ConsoleEvents::characterWritten, row, column, cell);
  }
  void screenCleared() override { tell(&ConsoleEvents::screenCleared); }
  void screenScrolled() override { tell(&ConsoleEvents::screenScrolled); }

 private:
  template <typename Call, typename... Arguments>
  void tell(Call call, const Arguments&... arguments) {
    for (ConsoleEvents* events : list_) (events->*call)(arguments...);
  }

  std::vector<ConsoleEvents*> list_;
};

}  // namespace haulaby
