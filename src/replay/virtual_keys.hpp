#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "console/key_source.hpp"
#include "replay/script.hpp"
#include "replay/script_feed.hpp"
#include "replay/script_listener.hpp"
#include "replay/virtual_clock.hpp"

namespace haulaby {

// The keyboard of the virtual machine. The scripted keys wait in a queue of their own and are typed
// just in time: a read that finds the keyboard queue empty moves the next one there, so no discard
// of type-ahead can lose one. Keys typed ahead go straight into the keyboard queue, where a discard
// drops them. Once the game has read the last key of a directive, the directives after it take
// effect (random values, strict, keys typed ahead). An idle directive in the queue makes that many
// reads that find the keyboard queue empty find no key, as while the player had not yet pressed one.
// When the game reads with neither a key queued nor one scripted, the run ends "out of keys".
class VirtualKeys : public KeySource {
 public:
  // The scripted keys come from `feed`, when given, as the game reads them, after those scripted here.
  explicit VirtualKeys(VirtualClock& clock, ScriptListener* listener = nullptr, KeyFeed* feed = nullptr)
      : clock_(clock), listener_(listener), feed_(feed) {}

  // Throws ForcedEnd "out of keys" when the keyboard queue is empty and no scripted key is left.
  // Returns "" for a read that an idle directive stands in front of.
  std::string pollKey() override;
  void discardTypeAhead() override { keyboard_.clear(); }
  // Without wakeOnKey the clock jumps to the deadline. With it the call returns at once while a key
  // is queued or scripted, and throws ForcedEnd "out of keys" when none is left. After a read that
  // found nothing for an idle directive, or while one is next, the clock jumps to the deadline and a
  // wait without a deadline returns at once (see endWhenOnlyIdleIsLeft).
  void waitUntil(double deadline, bool wakeOnKey) override;

  // Queues a scripted key (or idle directive) after those scripted so far.
  void script(ScriptedKey key) { scripted_.push_back(std::move(key)); }
  // Puts a key straight into the keyboard queue, as if typed while the game was busy.
  void typeAhead(std::string key) { keyboard_.push_back(std::move(key)); }
  // Puts the effects into force: their keys into the keyboard queue, the rest to the listener.
  void apply(const ScriptEffects& effects);

  // From here on, a wait for a key that finds nothing but idle reads left, with no key after them,
  // ends the run out of keys at once, as a replay does: those reads could find nothing else, however
  // many they are. (A catch-up of a journal plays them out instead, to the screen they lead to.)
  void endWhenOnlyIdleIsLeft() { endWhenOnlyIdleIsLeft_ = true; }

  // Whether a scripted key (or idle directive) is left, here or in the feed, and whether the next
  // one is an idle directive.
  bool scriptedLeft() { return front() != nullptr; }
  bool idleAhead();
  // The scripted keys (and idle directives) waiting here, the feed's not counted, and the keys
  // waiting in the keyboard queue.
  std::size_t scriptedWaiting() const { return scripted_.size(); }
  std::size_t typedAhead() const { return keyboard_.size(); }

 private:
  // The scripted directives looked at, at most, to see whether only idle reads are left.
  static constexpr std::size_t kIdleLookahead = 16;

  // The next scripted key, taken from the feed when none waits here; null when none is left.
  ScriptedKey* front();
  // Whether nothing but idle directives is left to come, none of them typing a key ahead after its
  // reads. A run of more than kIdleLookahead of them counts as something left.
  bool onlyIdleLeft();

  VirtualClock& clock_;
  ScriptListener* listener_;
  KeyFeed* feed_;
  std::deque<ScriptedKey> scripted_;
  std::deque<std::string> keyboard_;
  bool lastReadFoundNothing_ = false;  // the last read was one of an idle directive
  bool endWhenOnlyIdleIsLeft_ = false;
};

}  // namespace haulaby
