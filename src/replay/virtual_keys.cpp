#include "replay/virtual_keys.hpp"

#include <cmath>
#include <stdexcept>

#include "console/forced_end.hpp"
#include "replay/run_end.hpp"

namespace haulaby {

ScriptedKey* VirtualKeys::front() {
  if (scripted_.empty() && feed_ != nullptr) {
    if (auto key = feed_->nextKey()) scripted_.push_back(std::move(*key));
  }
  return scripted_.empty() ? nullptr : &scripted_.front();
}

bool VirtualKeys::idleAhead() {
  const ScriptedKey* next = front();
  return next != nullptr && next->idleReads > 0;
}

bool VirtualKeys::onlyIdleLeft() {
  front();
  for (std::size_t i = 0;; ++i) {
    if (i == scripted_.size()) {
      // The feed is asked for a few directives ahead only, so that this never holds much.
      std::optional<ScriptedKey> more = feed_ != nullptr && i < kIdleLookahead ? feed_->nextKey() : std::nullopt;
      if (!more) return feed_ == nullptr || i < kIdleLookahead;
      scripted_.push_back(std::move(*more));
    }
    const ScriptedKey& next = scripted_[i];
    if (next.idleReads == 0 || !next.after.aheadKeys.empty()) return false;
  }
}

std::string VirtualKeys::pollKey() {
  lastReadFoundNothing_ = false;
  if (!keyboard_.empty()) {
    std::string key = std::move(keyboard_.front());
    keyboard_.pop_front();
    return key;
  }
  ScriptedKey* next = front();
  if (next == nullptr) throw ForcedEnd(std::string(kOutOfKeys));
  if (next->idleReads > 0) {
    lastReadFoundNothing_ = true;
    if (--next->idleReads == 0) {
      const ScriptEffects after = std::move(next->after);
      scripted_.pop_front();
      apply(after);
    }
    return {};
  }
  ScriptedKey key = std::move(*next);
  scripted_.pop_front();
  if (key.firstOfDirective && listener_ != nullptr) listener_->directiveBegins(key.directive);
  // The key goes through the keyboard queue and is read at once, so the game has read it before
  // anything that follows it in the script is put into force.
  apply(key.after);
  return std::move(key.key);
}

void VirtualKeys::waitUntil(double deadline, bool wakeOnKey) {
  if (wakeOnKey) {
    if (!keyboard_.empty()) return;
    // While the player is idle the game finds no key: a wait with a deadline runs to it, one without
    // ends at once, so that the game reads again. In a replay, when nothing but idle reads is left to
    // come, they could only find nothing and then end the run, however many they are: it ends now.
    if (lastReadFoundNothing_ || idleAhead()) {
      if (endWhenOnlyIdleIsLeft_ && onlyIdleLeft()) throw ForcedEnd(std::string(kOutOfKeys));
      if (std::isfinite(deadline)) clock_.advanceTo(deadline);
      return;
    }
    if (scriptedLeft()) return;
    throw ForcedEnd(std::string(kOutOfKeys));
  }
  // A wait that neither ends nor can be woken is a fault of the game, not of the script.
  if (std::isinf(deadline)) throw std::logic_error("a wait without end and without keys");
  clock_.advanceTo(deadline);
}

void VirtualKeys::apply(const ScriptEffects& effects) {
  keyboard_.insert(keyboard_.end(), effects.aheadKeys.begin(), effects.aheadKeys.end());
  if (listener_ != nullptr && !effects.empty()) listener_->effectsBegin(effects);
}

}  // namespace haulaby
