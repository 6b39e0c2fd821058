#pragma once

#include <string>

#include "console/key_source.hpp"
#include "console/screen.hpp"
#include "fuzz/fuzz_failure.hpp"
#include "game/game_state.hpp"
#include "invariants/game_invariants.hpp"
#include "invariants/screen_invariants.hpp"

namespace haulaby::fuzz {

// Passes the keyboard through and, every time the game reads it, holds the screen and the game's
// state to their rules: a game that has keys at hand rarely waits, so the reads are where it is seen.
class CheckedKeys final : public KeySource {
 public:
  explicit CheckedKeys(KeySource& keys) : keys_(keys) {}
  void watch(const Screen& screen, const GameState& state) {
    screen_ = &screen;
    state_ = &state;
  }

  std::string pollKey() override {
    if (screen_ != nullptr) require(watch_.check(*screen_));
    if (state_ != nullptr) require(invariants::checkGameState(*state_));
    return keys_.pollKey();
  }
  void discardTypeAhead() override { keys_.discardTypeAhead(); }
  void waitUntil(double deadline, bool wakeOnKey) override { keys_.waitUntil(deadline, wakeOnKey); }

 private:
  KeySource& keys_;
  const Screen* screen_ = nullptr;
  const GameState* state_ = nullptr;
  invariants::ScreenWatch watch_;
};

}  // namespace haulaby::fuzz
