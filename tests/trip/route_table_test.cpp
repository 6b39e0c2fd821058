#include "trip/route_table.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "trip/route_data.hpp"

namespace haulaby {
namespace {

TEST(RouteTable, LoadsTheThreeRoutesInRouteOrder) {
  GameState s;
  loadRouteTable(s);
  EXPECT_EQ(s.routeMiles[0], 2850);  // middle
  EXPECT_EQ(s.routeMiles[1], 2710);  // northern
  EXPECT_EQ(s.routeMiles[2], 3120);  // southern

  EXPECT_EQ(s.waypointMilepost[0][1], 90);
  EXPECT_EQ(s.waypointPlace[0][1], "Barstow");
  EXPECT_EQ(s.waypointRoad[0][1], "I-15 in California");
  EXPECT_FLOAT_EQ(s.waypointCode[0][1], 7.8f);
  EXPECT_EQ(s.waypointPlace[0][9], "Oklahoma City");
  EXPECT_FLOAT_EQ(s.waypointCode[0][9], 2.65f);
  EXPECT_EQ(s.waypointPlace[1][10], "Demoines");
  EXPECT_EQ(s.waypointPlace[1][16], "East Stroudsberg");
  EXPECT_FLOAT_EQ(s.waypointCode[1][15], 4.16f);
  EXPECT_EQ(s.waypointMilepost[2][11], 1610);
  EXPECT_EQ(s.waypointPlace[2][11], "Louisiana border");
  EXPECT_EQ(s.waypointRoad[2][12], "I-20 in Louisiana");
  EXPECT_FLOAT_EQ(s.waypointCode[2][19], 7.85f);
}

// Every route ends in New York at a milepost the odometer never reaches; its road is the one driven
// after the last real waypoint, which lies before the end of the route.
TEST(RouteTable, EveryRouteEndsInNewYorkAfterRisingMileposts) {
  struct Case {
    int route;
    int rows;
    const char* lastRoad;
  };
  for (const Case& k : {Case{0, 21, "New York streets"}, Case{1, 18, "city streets"}, Case{2, 25, "city streets"}}) {
    SCOPED_TRACE(k.route);
    GameState s;
    loadRouteTable(s);
    EXPECT_EQ(kRouteData[k.route].header.rows, k.rows);
    EXPECT_EQ(s.waypointPlace[k.route][k.rows], "New York");
    EXPECT_EQ(s.waypointMilepost[k.route][k.rows], 9999);
    EXPECT_EQ(s.waypointRoad[k.route][k.rows], k.lastRoad);
    EXPECT_EQ(s.waypointCode[k.route][k.rows], 0.0f);
    EXPECT_LT(s.waypointMilepost[k.route][k.rows - 1], s.routeMiles[k.route]);
    for (int w = 2; w <= k.rows; ++w) EXPECT_GT(s.waypointMilepost[k.route][w], s.waypointMilepost[k.route][w - 1]);
    // Slots past the last row are left as the reset left them.
    if (k.rows < 25) {
      EXPECT_EQ(s.waypointMilepost[k.route][k.rows + 1], 0);
      EXPECT_EQ(s.waypointPlace[k.route][k.rows + 1], "");
    }
  }
}

TEST(RouteTable, ReloadingUndoesTheLouisianaDetour) {
  GameState s;
  loadRouteTable(s);
  s.routeMiles[2] += 200;
  for (int w = 12; w <= 25; ++w) s.waypointMilepost[2][w] += 200;
  s.waypointRoad[2][12] = "detour";
  loadRouteTable(s);
  EXPECT_EQ(s.routeMiles[2], 3120);
  EXPECT_EQ(s.waypointMilepost[2][12], 1785);
  EXPECT_EQ(s.waypointMilepost[2][25], 9999);
  EXPECT_EQ(s.waypointRoad[2][12], "I-20 in Louisiana");
}

TEST(RouteTable, CodeSplitsIntoEventAndParameter) {
  struct Case {
    float code;
    int event;
    float parameter;
  };
  for (const Case& k : {Case{0.0f, 0, 0.0f}, Case{1.0f, 1, 0.0f}, Case{5.0f, 5, 0.0f}, Case{7.8f, 7, 0.8f},
                        Case{3.35f, 3, 0.35f}, Case{6.75f, 6, 0.75f}}) {
    SCOPED_TRACE(k.code);
    EXPECT_EQ(eventNumber(k.code), k.event);
    EXPECT_NEAR(eventParameter(k.code), k.parameter, 1e-6f);
  }
  // The parameter carries the single-precision rounding of the stored code.
  EXPECT_EQ(eventParameter(2.65f), 2.65f - 2.0f);
  EXPECT_GT(eventParameter(2.65f), 0.65f);
  // Tolls are the parameter times 100, to the cent.
  for (auto [code, dollars] : {std::pair{2.65f, 65.0f}, std::pair{2.95f, 95.0f}, std::pair{2.2f, 20.0f}}) {
    EXPECT_FLOAT_EQ(std::round(eventParameter(code) * 100 * 100) / 100, dollars) << code;
  }
}

}  // namespace
}  // namespace haulaby
