#include "invariants/game_invariants.hpp"

#include <initializer_list>
#include <sstream>

#include "trip/route_data.hpp"

namespace haulaby::invariants {

namespace {

template <typename T>
std::optional<std::string> outside(const char* field, T value, T low, T high) {
  if (value >= low && value <= high) return std::nullopt;
  std::ostringstream message;
  message << field << " is " << value << ", outside " << low << ".." << high;
  return message.str();
}

template <typename T>
std::optional<std::string> noneOf(const char* field, T value, std::initializer_list<T> allowed) {
  for (const T& a : allowed)
    if (value == a) return std::nullopt;
  std::ostringstream message;
  message << field << " is '" << value << "', none of the values the game sets";
  return message.str();
}

}  // namespace

std::optional<std::string> checkGameState(const GameState& s) {
  using I = std::int16_t;
  // The screen's colours: foreground 0..31 (16..31 blinking).
  for (const auto& [field, value] : {std::pair{"speedLimitColor", s.speedLimitColor},
                                     std::pair{"feelingColor", s.feelingColor},
                                     std::pair{"weatherColor", s.weatherColor},
                                     std::pair{"offenseColor", s.offenseColor}})
    if (auto broken = outside<I>(field, value, 0, 31)) return broken;

  if (auto broken = outside<I>("route", s.route, 0, 2)) return broken;
  if (auto broken = outside<I>("cargoType", s.cargoType, 0, 3)) return broken;
  if (auto broken = outside<I>("nextWaypoint", s.nextWaypoint, 0, kWaypointSlots - 1)) return broken;
  // Loading the truck sets the first waypoint; from then on the trip's choices hold.
  if (s.nextWaypoint >= 1) {
    if (auto broken = outside<I>("cargoType", s.cargoType, 1, 3)) return broken;
    if (auto broken = outside<float>("loadPounds", s.loadPounds, 25000, 50000)) return broken;
    if (auto broken = outside<float>("tripsMade", s.tripsMade, 1, 1e9f)) return broken;
    const I lastRow = kRouteData[static_cast<std::size_t>(s.route)].header.rows;
    if (auto broken = outside<I>("nextWaypoint", s.nextWaypoint, 1, lastRow)) return broken;
  }

  // The clock line: zero until first drawn, then a day of the week and an hour of a 12-hour clock.
  if (auto broken = outside<I>("dayIndex", s.dayIndex, 0, 6)) return broken;
  if (auto broken = outside<I>("clockHour", s.clockHour, 0, 12)) return broken;
  if (auto broken = noneOf<std::string>("clockSuffix", s.clockSuffix, {"", "AM", "PM", "Noon", "Midnight"}))
    return broken;

  // The posted limits and their colours: 55, a 40-MPH zone, construction at 35, the detour at 45.
  if (auto broken = noneOf<I>("speedLimit", s.speedLimit, {0, 35, 40, 45, 55})) return broken;
  if (auto broken = noneOf<I>("speedLimitColor", s.speedLimitColor, {0, 15, 29, 31})) return broken;
  // A speed above the cap (one and a half times the limit, 82 at most) is cut down at once.
  if (auto broken = outside<I>("speed", s.speed, -32768, 82)) return broken;

  // Counts that start at zero and only grow.
  for (const auto& [field, value] : {std::pair{"odometer", s.odometer}, std::pair{"milesDriven", s.milesDriven},
                                     std::pair{"offenseCount", s.offenseCount},
                                     std::pair{"cargoDamage", s.cargoDamage}, std::pair{"hoursElapsed", s.hoursElapsed},
                                     std::pair{"hoursSlept", s.hoursSlept},
                                     std::pair{"legsSinceStop", s.legsSinceStop},
                                     std::pair{"exhaustedCount", s.exhaustedCount},
                                     std::pair{"fatigueFactor", s.fatigueFactor},
                                     std::pair{"weatherFactor", s.weatherFactor}})
    if (auto broken = outside<I>(field, value, 0, 32767)) return broken;
  // Flags.
  for (const auto& [field, value] : {std::pair{"stopOffered", s.stopOffered},
                                     std::pair{"buyingAtTruckStop", s.buyingAtTruckStop},
                                     std::pair{"policeStopped", s.policeStopped}})
    if (auto broken = outside<I>(field, value, 0, 1)) return broken;
  // The number the title shows while it waits for the space bar.
  if (auto broken = outside<I>("seedCandidate", s.seedCandidate, 0, 10000)) return broken;
  if (auto broken = outside<float>("spareTires", s.spareTires, 0, 1e9f)) return broken;
  if (auto broken = outside<float>("tripsMade", s.tripsMade, 0, 1e9f)) return broken;
  return std::nullopt;
}

}  // namespace haulaby::invariants
