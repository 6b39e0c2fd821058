#pragma once

#include "flow/game_flow.hpp"
#include "game/game_state.hpp"

namespace haulaby {

// Told where the game flow goes, for the programs around the game that keep or show a game (where a
// kept game stood, the markers of a game being watched). It only looks: the game runs the same with it.
class FlowObserver {
 public:
  virtual ~FlowObserver() = default;
  // The flow is about to run this state. `record` is the game's state, valid for as long as the game
  // runs (an observer may keep the reference and read it later, at a key read, say).
  virtual void stateEntered(FlowState state, const GameState& record) = 0;
};

}  // namespace haulaby
