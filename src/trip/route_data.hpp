#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace haulaby {

// One built-in row of the route data: a header (count, length) or a waypoint.
struct RouteHeader {
  std::int16_t rows;
  std::int16_t miles;
};
struct WaypointRow {
  std::int16_t milepost;
  std::string_view place;
  std::string_view road;
  float code;
};

// The three routes in route order (0 middle, 1 northern, 2 southern).
struct RouteData {
  RouteHeader header;
  std::array<WaypointRow, 25> waypoints;  // the first header.rows are used
};
extern const std::array<RouteData, 3> kRouteData;

}  // namespace haulaby
