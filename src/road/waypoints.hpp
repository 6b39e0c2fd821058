#pragma once

#include "game/prompts.hpp"

namespace haulaby {

enum class WaypointOutcome { Continue, Arrived, Jailed };

// Announces waypoint nextWaypoint, runs its event, moves nextWaypoint on and (unless the trip ended) pauses 5 s.
WaypointOutcome passWaypoint(Game& game);

}  // namespace haulaby
