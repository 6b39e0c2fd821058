#pragma once

#include <optional>
#include <string>

#include "game/game_state.hpp"

namespace haulaby::invariants {

// The ranges the game's rules give its state, checked whenever the game waits: the choices of the
// terminal and departure (once the truck is loaded), the clock line, the limits and colours of the
// dashboard, the speed cap, and counts that only grow from zero. Gives the first broken rule, or
// nothing.
std::optional<std::string> checkGameState(const GameState& state);

}  // namespace haulaby::invariants
