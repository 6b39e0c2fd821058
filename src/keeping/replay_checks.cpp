/*
 * Holds each screen of a replayed script against the journal's notes and keeps the first mismatch.
 * The play method wraps the ports so that keys are counted and pauses heard, while the screen hook
 * numbers the screens as they come. Both work on the same object, so it must outlive the hook.
 */
#include "keeping/replay_checks.hpp"

#include "console/console_events_list.hpp"
#include "flow/play_game.hpp"
#include "keeping/journal_notes.hpp"

namespace haulaby {

namespace {

// Counts the keys the game reads.
class CountingKeys final : public KeySource {
 public:
  explicit CountingKeys(KeySource& keys) : keys_(keys) {}
  std::string pollKey() override {
    std::string key = keys_.pollKey();
    // An empty answer means no key was waiting, so idle polls leave the count alone.
    if (!key.empty()) ++read;
    return key;
  }
  void discardTypeAhead() override { keys_.discardTypeAhead(); }
  void waitUntil(double deadline, bool wakeOnKey) override { keys_.waitUntil(deadline, wakeOnKey); }
  std::size_t read = 0;

 private:
  KeySource& keys_;
};

}  // namespace

void ReplayChecks::play(const Ports& ports) {
  CountingKeys keys(ports.keys);
  ConsoleEventsList events;
  // Told of a pause before the transcript writes its screen.
  events.add(this);
  events.add(ports.events);
  // Clears the pointer to the local key counter even when the game ends by an exception.
  struct Playing {
    ReplayChecks& checks;
    ~Playing() {
      checks.playing_ = false;
      checks.keysRead_ = nullptr;
    }
  } playing{*this};
  playing_ = true;
  keysRead_ = &keys.read;
  playObservedGame({ports.display, keys, ports.clock, ports.audio, ports.random, &events}, where_);
}

Transcript::ScreenWritten ReplayChecks::screenWritten() {
  return [this](int, const Screen& screen, CursorShape) { screenShown(screen); };
}

void ReplayChecks::screenShown(const Screen& screen) {
  if (!playing_) return;  // the final screen, after the game
  if (pausing_) {
    pausing_ = false;
    return;
  }
  // Numbered from 0: after two checked screens and a pause's, the next is directive 2.
  const std::size_t directive = directives_++;
  if (failure_ || checkHolds(notes_, directive, screen)) return;
  failure_ = JournalDifference{notes_.checks[directive].line, keysRead_ != nullptr ? *keysRead_ : 0, where_.describe(),
                               "the screen is not the one the journal saw", {}};
  if (notes_.writer != journalWriter()) failure_->writer = notes_.writer;
}

}  // namespace haulaby
