#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "console/screen.hpp"
#include "game/game_state.hpp"
#include "support/test_machine.hpp"
#include "trip/route_table.hpp"

namespace haulaby::test {

// The routes' indices in the game's tables.
inline constexpr std::int16_t kMiddle = 0;
inline constexpr std::int16_t kNorthern = 1;
inline constexpr std::int16_t kSouthern = 2;

// The tables and starting values a trip has on the road, as the trip initialisation and the loading leave them.
inline void prepareRoadTrip(GameState& s) {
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
}

// The state a trip has when the first dashboard is drawn: as the trip initialisation, the loading
// (40,000 pounds of freight) and the departure on `route` leave it, no tires bought.
inline void setUpDeparture(GameState& s, std::int16_t route) {
  prepareRoadTrip(s);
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

// A display that keeps every screen it was shown, so a test can see a line that a later clear wiped.
class RecordingDisplay final : public Display {
 public:
  void present(const Screen& screen, CursorShape) override {
    std::vector<std::string> rows;
    for (int r = 1; r <= kRows; ++r) rows.push_back(trimmedRow(screen, r));
    shown.push_back(std::move(rows));
  }

  // Whether one presentation showed these rows ("\n" between them) one under the other.
  bool showed(const std::string& lines) const {
    std::vector<std::string> wanted;
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = lines.find('\n', start);
      wanted.push_back(lines.substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    for (const auto& rows : shown)
      for (std::size_t first = 0; first + wanted.size() <= rows.size(); ++first)
        if (std::equal(wanted.begin(), wanted.end(), rows.begin() + static_cast<std::ptrdiff_t>(first))) return true;
    return false;
  }

  // Whether any presentation showed a row that begins with this text.
  bool showedRowStarting(const std::string& prefix) const {
    for (const auto& rows : shown)
      for (const auto& row : rows)
        if (row.rfind(prefix, 0) == 0) return true;
    return false;
  }

  std::vector<std::vector<std::string>> shown;
};

// The test machine with a recording display.
using WatchedMachine = BasicTestMachine<RecordingDisplay>;

}  // namespace haulaby::test
