#include "road/waypoints.hpp"

// Placeholder until this screen is built.
namespace haulaby {

WaypointOutcome passWaypoint(Game&) { return WaypointOutcome::Continue; }

}  // namespace haulaby
