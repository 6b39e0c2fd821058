#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "flow/game_state.hpp"
#include "support/test_machine.hpp"
#include "trip/route_table.hpp"

namespace haulaby::test {

// The state a trip has when the first dashboard is drawn: as the trip initialisation, the loading
// (40,000 pounds of freight) and the departure on `route` leave it, no tires bought.
inline void setUpDeparture(GameState& s, std::int16_t route) {
  s.moneyFormatWhole = "$#,###";
  s.moneyFormatCents = "$#,###.##";
  s.ordinalWord = {"", "first", "second", "third", "fourth"};
  s.dayName = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  s.offenseColor = 11;
  s.expenses = 190;
  s.speedLimit = 55;
  s.speedLimitColor = 15;
  s.hoursElapsed = 1;
  s.hoursAwake = 3;
  s.hoursSlept = 7;
  s.fuel = 190;
  s.fuelGauge = 190;
  s.tireWear = 10;
  s.spareTires = 1;
  s.nextWaypoint = 1;
  s.cargoType = 2;
  s.loadPounds = 40000;
  s.tripsMade = 1;
  loadRouteTable(s);
  s.route = route;
  const std::int16_t routeFactors[] = {2, 4, 1};
  s.routeFactor = routeFactors[route];
  s.milesToGo = s.routeMiles[static_cast<std::size_t>(route)];
}

// Moves every waypoint still ahead out of reach, for legs that should pass none.
inline void clearWaypointsAhead(GameState& s) {
  auto& mileposts = s.waypointMilepost[static_cast<std::size_t>(s.route)];
  for (std::size_t w = static_cast<std::size_t>(s.nextWaypoint); w < mileposts.size(); ++w) mileposts[w] = 9999;
}

// Texts placed at columns of one row, blanks between, as the row reads without trailing blanks.
inline std::string placed(std::initializer_list<std::pair<int, std::string>> parts) {
  std::string row;
  for (const auto& [column, text] : parts) {
    row.resize(static_cast<std::size_t>(column - 1), ' ');
    row += text;
  }
  return row;
}

// The timed pauses asked for, in order ("pause 2").
inline std::vector<std::string> pausesIn(const EventLog& log) {
  std::vector<std::string> result;
  for (const auto& line : log.lines)
    if (line.rfind("pause ", 0) == 0) result.push_back(line);
  return result;
}

}  // namespace haulaby::test
