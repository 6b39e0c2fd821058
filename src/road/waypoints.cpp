#include "road/waypoints.hpp"

#include "console/int16.hpp"
#include "road/waypoint_events.hpp"
#include "trip/route_table.hpp"

namespace haulaby {

namespace {

constexpr int kArrivalEvent = 8;

// Runs the event of the code's integer part; returns true when a radar ticket ended in jail.
bool runEvent(Game& game, int event) {
  switch (event) {
    case 1: timeZoneChange(game); break;
    case 2: payToll(game); break;
    case 3: constructionZone(game); break;
    case 4: return radarTrap(game);
    case 5: weighStation(game); break;
    case 6: rockSlide(game); break;
    case 7: reeferFailure(game); break;
    default: break;  // 0 has no event; 8 is the arrival, handled by the caller
  }
  return false;
}

}  // namespace

WaypointOutcome passWaypoint(Game& game) {
  GameState& s = game.state;
  const std::size_t route = static_cast<std::size_t>(s.route);
  const std::size_t index = static_cast<std::size_t>(s.nextWaypoint);

  game.console.printLine({"You have just passed ", s.waypointPlace[route][index], "."});
  s.waypointCodeNow = s.waypointCode[route][index];
  s.speedLimit = 55;

  const int event = eventNumber(s.waypointCodeNow);
  const bool jailed = runEvent(game, event);
  addToInt16(s.nextWaypoint, 1);

  if (event == kArrivalEvent) return WaypointOutcome::Arrived;
  // Jail ends the game at once; the waypoint's pause belongs to a trip that goes on.
  if (jailed) return WaypointOutcome::Jailed;
  pause(game, 5);
  return WaypointOutcome::Continue;
}

}  // namespace haulaby
