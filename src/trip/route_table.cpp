#include "trip/route_table.hpp"

#include <cmath>
#include <string>

#include "trip/route_data.hpp"

namespace haulaby {

void loadRouteTable(GameState& state) {
  for (int route = 0; route < kRoutes; ++route) {
    const RouteData& data = kRouteData[route];
    state.routeMiles[route] = data.header.miles;
    // Slots beyond the route's last row keep what the reset left there.
    for (int w = 1; w <= data.header.rows; ++w) {
      const WaypointRow& row = data.waypoints[w - 1];
      state.waypointMilepost[route][w] = row.milepost;
      state.waypointPlace[route][w] = std::string(row.place);
      state.waypointRoad[route][w] = std::string(row.road);
      state.waypointCode[route][w] = row.code;
    }
  }
}

int eventNumber(float code) { return static_cast<int>(std::floor(code)); }

// Taken from the stored single-precision code, so it carries that rounding (2.65 gives .6500001).
float eventParameter(float code) { return code - std::floor(code); }

}  // namespace haulaby
