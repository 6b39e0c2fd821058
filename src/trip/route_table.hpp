#pragma once

#include "game/game_state.hpp"

namespace haulaby {

// Fills routeMiles and the waypoint tables from the built-in route data.
void loadRouteTable(GameState& state);

// The event number of a waypoint code (its integer part) and its parameter (code - INT(code)).
int eventNumber(float code);
float eventParameter(float code);

}  // namespace haulaby
