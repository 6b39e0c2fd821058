#include "road/drive_trip.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/forced_end.hpp"
#include "road/road_fixture.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::placed;
using test::TestMachine;

using test::kMiddle;
using test::kNorthern;
using test::kSouthern;

const std::string kSpeedPrompt = "How fast do you wish to go (20-100)? ";
// The row of a question not yet answered (rows are read without trailing blanks).
const std::string kSpeedQuestion = "How fast do you wish to go (20-100)?";

// A dashboard and a leg in which nothing happens: the weather (clear while the odometer is low),
// the three road checks, the crash draw, the 40-MPH zone draw, the flat-tire draw and the gauge draw.
void giveQuietLeg(test::TestRandom& random, float gaugeDraw = 0.5f) {
  random.give({0.0f, 0.5f, 0.5f, 0.5f, 0.99f, 0.5f, 0.99f, gaugeDraw});
}

// The draws up to the crash draw of a leg, which strikes: the screen of the leg stays as it is.
void giveCrashingLeg(test::TestRandom& random) { random.give({0.0f, 0.5f, 0.5f, 0.5f, 0.0f}); }

TEST(DriveTrip, FirstDashboardShowsTheTripAsItLeavesTheTerminal) {
  const struct {
    std::int16_t route;
    const char* milesToGo;
    const char* road;
  } cases[] = {
      {kMiddle, "Miles to go:  2850", "Cruising on I-15 in California."},
      {kNorthern, "Miles to go:  2710", "Cruising on I-15 in California."},
      {kSouthern, "Miles to go:  3120", "Cruising on I-10 in California."},
  };
  for (const auto& c : cases) {
    TestMachine m;
    test::setUpDeparture(m.game.state, c.route);
    m.random.give({0.99f});  // the weather: clear whatever the draw at odometer 0
    EXPECT_THROW(driveTrip(m.game), ForcedEnd);

    EXPECT_EQ(m.row(1), "             Day: Monday            Time:  9 AM");
    EXPECT_EQ(m.row(2), placed({{1, "Approximate fuel: 190"}, {36, "Speed:  0"}, {55, "Speed Limit:  55"}}));
    EXPECT_EQ(m.row(3), placed({{1, "        Odometer: 0"}, {30, c.milesToGo}}));
    EXPECT_EQ(m.row(4), "");
    EXPECT_EQ(m.row(5), c.road);
    EXPECT_EQ(m.row(6), "You are feeling: rested & rearing to go.");
    EXPECT_EQ(m.row(7), "Current weather: clear & dry");
    EXPECT_EQ(m.row(8), kSpeedQuestion);

    EXPECT_EQ(m.fg(2, 1), 7);
    EXPECT_EQ(m.fg(2, 19), 15);  // 190
    EXPECT_EQ(m.fg(2, 36), 7);
    EXPECT_EQ(m.fg(2, 44), 15);  // 0
    EXPECT_EQ(m.fg(2, 55), 7);
    EXPECT_EQ(m.fg(2, 69), 15);  // 55
    EXPECT_EQ(m.fg(3, 19), 15);
    EXPECT_EQ(m.fg(3, 44), 15);
    EXPECT_EQ(m.fg(6, 1), 7);
    EXPECT_EQ(m.fg(6, 18), 9);
    EXPECT_EQ(m.fg(7, 18), 9);
    EXPECT_EQ(m.fg(8, 1), 7);
    EXPECT_EQ(m.console.screen().borderColor(), 1);
    EXPECT_EQ(m.random.drawn, 1);
  }
}

TEST(DriveTrip, ALegAt60MphBurnsFuelAtItsMileageAndMovesSixtyMiles) {
  // The gauge reads between 4 gallons low and almost 6 high.
  const struct {
    float gaugeDraw;
    float gauge;
  } cases[] = {{0.0f, 78}, {0.5f, 83}, {0.9999f, 88}};
  for (const auto& c : cases) {
    TestMachine m;
    GameState& s = m.game.state;
    test::setUpDeparture(s, kMiddle);
    s.fuel = 100;
    s.fuelGauge = 100;
    m.keys.typeLine("60");
    giveQuietLeg(m.random, c.gaugeDraw);
    m.random.give({0.0f});  // the next dashboard's weather
    EXPECT_THROW(driveTrip(m.game), ForcedEnd);

    EXPECT_NEAR(s.fuel, 82.857f, 0.001f);  // 60 / 3.5 gallons burned
    EXPECT_EQ(s.fuelGauge, c.gauge);
    EXPECT_EQ(s.odometer, 60);
    EXPECT_EQ(s.milesDriven, 60);
    EXPECT_EQ(s.milesToGo, 2790);
    EXPECT_EQ(s.hoursElapsed, 2);
    EXPECT_EQ(s.hoursAwake, 4);
    EXPECT_EQ(m.events.pauses(), std::vector<std::string>{"pause 2"});
    EXPECT_EQ(m.row(1), "             Day: Monday            Time:  10 AM");
    EXPECT_EQ(m.row(3), placed({{1, "        Odometer: 60"}, {30, "Miles to go:  2790"}}));
    EXPECT_EQ(m.row(6), "You are feeling: fine");
    EXPECT_EQ(m.random.valuesLeft(), 0u);
  }
}

TEST(DriveTrip, AFullTankAt55MphRunsDryDuringTheSixteenthLeg) {
  TestMachine m;
  GameState& s = m.game.state;
  test::setUpDeparture(s, kMiddle);
  test::clearWaypointsAhead(s);
  s.legsSinceStop = -100;  // no truck stop on this stretch
  for (int leg = 1; leg <= 15; ++leg) {
    m.keys.typeLine("55");
    giveQuietLeg(m.random);
  }
  m.keys.typeLine("55");
  // The sixteenth leg: dashboard and checks, crash, zone, flat, the barrel's lost hours, the gauge.
  m.random.give({0.0f, 0.5f, 0.5f, 0.5f, 0.99f, 0.5f, 0.99f, 0.0f, 0.5f});
  m.random.give({0.0f});
  EXPECT_THROW(driveTrip(m.game), ForcedEnd);

  std::vector<std::string> expected(15, "pause 2");
  expected.push_back("pause 4");  // the delivery of a barrel
  expected.push_back("pause 2");
  EXPECT_EQ(m.events.pauses(), expected);
  EXPECT_EQ(s.fuel, 55);
  EXPECT_EQ(s.fuelGauge, 56);
  EXPECT_EQ(s.speed, 0);
  EXPECT_EQ(s.odometer, 855);  // 15 legs of 55 and the 30 miles the last 6.67 gallons carried
  EXPECT_EQ(s.hoursElapsed, 17);
  EXPECT_EQ(m.row(2), placed({{1, "Approximate fuel: 56"}, {36, "Speed:  0"}, {55, "Speed Limit:  55"}}));
  EXPECT_EQ(m.random.valuesLeft(), 0u);
}

TEST(DriveTrip, SpeedAnswersAreHeldBetweenTwentyAndTheRigsTopSpeed) {
  const std::string yellow55 = "You can only get that old rig to go  82  MPH on this road.";
  const struct {
    const char* name;
    std::int16_t limit;
    std::vector<std::string> typed;
    std::vector<std::string> rows;  // from row 8
    int yellowRow;                  // 0: none
    std::int16_t speed;
  } cases[] = {
      {"81 under 55", 55, {"81"}, {kSpeedPrompt + "81", ""}, 0, 81},
      {"82 under 55", 55, {"82"}, {kSpeedPrompt + "82", yellow55, ""}, 9, 82},
      {"90 under 55", 55, {"90"}, {kSpeedPrompt + "90", "", yellow55, ""}, 10, 82},
      {"19 then 20", 55, {"19", "20"},
       {kSpeedPrompt + "19", "", "You have to go at least 20 --" + kSpeedPrompt + "20", ""}, 0, 20},
      {"empty line", 55, {"", "30"}, {kSpeedQuestion, "", "You have to go at least 20 --" + kSpeedPrompt + "30"}, 0, 30},
      {"90 in a 40 zone", 40, {"90"},
       {kSpeedPrompt + "90", "", "You can only get that old rig to go  60  MPH on this road."}, 10, 60},
      {"90 under 45", 45, {"90"},
       {kSpeedPrompt + "90", "", "You can only get that old rig to go  67  MPH on this road."}, 10, 67},
      {"60 under 35", 35, {"60"},
       {kSpeedPrompt + "60", "", "You can only get that old rig to go  52  MPH on this road."}, 10, 52},
  };
  for (const auto& c : cases) {
    TestMachine m;
    GameState& s = m.game.state;
    test::setUpDeparture(s, kMiddle);
    s.speedLimit = c.limit;
    for (const auto& line : c.typed) m.keys.typeLine(line);
    giveCrashingLeg(m.random);
    EXPECT_EQ(driveTrip(m.game), TripEnd::Crashed) << c.name;
    EXPECT_EQ(s.speed, c.speed) << c.name;
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(m.row(8 + static_cast<int>(i)), c.rows[i]) << c.name << ", row " << 8 + i;
    if (c.yellowRow != 0) {
      EXPECT_EQ(m.fg(c.yellowRow, 1), 14) << c.name;
      EXPECT_EQ(m.console.screen().textColor(), 7) << c.name;
    }
  }
}

TEST(DriveTrip, TheLimitOfALegEndsWithItUnlessTheZoneDrawOrTheDetourKeepsOne) {
  const struct {
    const char* name;
    std::int16_t limitBefore;
    std::int16_t colorBefore;
    float zoneDraw;
    std::int16_t limitAfter;
    std::int16_t colorAfter;
  } cases[] = {
      {"zone draw 41", 55, 15, 0.2025f, 40, 31},
      {"zone draw 42", 55, 15, 0.2075f, 40, 31},
      {"zone draw 43", 55, 15, 0.2125f, 55, 15},
      {"zone ends", 40, 31, 0.5f, 55, 15},
      {"construction ends", 35, 29, 0.5f, 55, 15},
      {"construction meets a zone", 35, 29, 0.2025f, 40, 31},
      {"detour limit stays", 45, 15, 0.5f, 45, 15},
  };
  for (const auto& c : cases) {
    TestMachine m;
    GameState& s = m.game.state;
    test::setUpDeparture(s, kMiddle);
    s.speedLimit = c.limitBefore;
    s.speedLimitColor = c.colorBefore;
    m.keys.typeLine("40");
    m.random.give({0.0f, 0.5f, 0.5f, 0.5f, 0.99f, c.zoneDraw, 0.99f, 0.5f, 0.0f});
    EXPECT_THROW(driveTrip(m.game), ForcedEnd) << c.name;
    EXPECT_EQ(s.speedLimit, c.limitAfter) << c.name;
    EXPECT_EQ(s.speedLimitColor, c.colorAfter) << c.name;
    EXPECT_EQ(m.fg(2, 69), c.colorAfter) << c.name;  // the limit on the next dashboard
  }
}

TEST(DriveTrip, LegDrawsComeInOrderWithTheCalledEventsBetween) {
  TestMachine m;
  GameState& s = m.game.state;
  test::setUpDeparture(s, kMiddle);
  m.keys.typeLine("82");
  m.random.give({0.0f, 0.5f, 0.5f, 0.5f,  // weather, the three road checks
                 0.99f,                    // crash: none
                 0.2025f,                  // zone: 41
                 0.0f, 0.0f,               // flat tire, changed in one hour
                 0.99f,                    // patrol: not noticed
                 0.5f,                     // gauge
                 0.0f});                   // the next dashboard's weather
  EXPECT_THROW(driveTrip(m.game), ForcedEnd);
  EXPECT_EQ(s.speedLimit, 40);
  EXPECT_EQ(s.tireWear, 8);
  EXPECT_EQ(s.spareTires, 0);
  EXPECT_EQ(s.offenseCount, 0);
  EXPECT_EQ(s.hoursElapsed, 3);  // the tire and the leg
  EXPECT_EQ(s.hoursAwake, 6);
  EXPECT_EQ(s.fuel, 149);  // 82 MPH makes 2 miles a gallon
  EXPECT_EQ(s.fuelGauge, 150);
  EXPECT_EQ(s.odometer, 82);
  EXPECT_EQ(m.random.valuesLeft(), 0u);
}

TEST(DriveTrip, ACertainCrashAndTheSeventhExhaustedLeg) {
  // An exhausted driver in a blizzard at 55 MPH: 55 x 55 x 100 x 50 exceeds ten million.
  {
    TestMachine m;
    GameState& s = m.game.state;
    test::setUpDeparture(s, kNorthern);
    s.odometer = s.milesDriven = 1900;
    s.nextWaypoint = 12;
    s.hoursAwake = 20;
    m.keys.typeLine("55");
    m.random.give({0.99f, 0.5f, 0.5f, 0.5f, 0.9999f});
    EXPECT_EQ(driveTrip(m.game), TripEnd::Crashed);
    EXPECT_EQ(s.weatherFactor, 50);
    EXPECT_EQ(s.fatigueFactor, 100);
    EXPECT_EQ(s.exhaustedCount, 1);
  }
  // The seventh exhausted leg crashes even when a fallen tree has stopped the truck.
  {
    TestMachine m;
    GameState& s = m.game.state;
    test::setUpDeparture(s, kMiddle);
    s.hoursAwake = 20;
    s.exhaustedCount = 6;
    m.keys.typeLine("20");
    m.random.give({0.0f, 0.0259375f, 0.5f, 0.0f, 0.5f, 0.5f, 0.9999f});
    EXPECT_EQ(driveTrip(m.game), TripEnd::Crashed);
    EXPECT_EQ(s.exhaustedCount, 7);
    EXPECT_EQ(s.speed, 0);
    EXPECT_EQ(m.random.valuesLeft(), 0u);
  }
  // The sixth does not.
  {
    TestMachine m;
    GameState& s = m.game.state;
    test::setUpDeparture(s, kMiddle);
    s.hoursAwake = 20;
    s.exhaustedCount = 5;
    m.keys.typeLine("20");
    m.random.give({0.0f, 0.5f, 0.5f, 0.5f, 0.9999f, 0.5f, 0.99f, 0.5f, 0.0f});
    EXPECT_THROW(driveTrip(m.game), ForcedEnd);
    EXPECT_EQ(s.odometer, 20);
  }
}

TEST(DriveTrip, ArrivesOnlyWhenTheOdometerPassesTheRouteLength) {
  const struct {
    std::int16_t odometerBefore;
    bool arrives;
  } cases[] = {{2795, false}, {2796, true}};
  for (const auto& c : cases) {
    TestMachine m;
    GameState& s = m.game.state;
    test::setUpDeparture(s, kMiddle);
    s.odometer = s.milesDriven = c.odometerBefore;
    s.nextWaypoint = 21;  // New York
    m.keys.typeLine("55");
    giveQuietLeg(m.random);
    if (c.arrives) {
      m.random.give({});
      EXPECT_EQ(driveTrip(m.game), TripEnd::Arrived);
      EXPECT_TRUE(m.events.pauses().empty());
    } else {
      m.random.give({0.99f});
      EXPECT_THROW(driveTrip(m.game), ForcedEnd);
      EXPECT_EQ(m.row(3), placed({{1, "        Odometer: 2850"}, {30, "Miles to go:  0"}}));
      EXPECT_EQ(m.row(5), "Cruising on New York streets.");
    }
    EXPECT_EQ(s.odometer, c.odometerBefore + 55);
  }
}

TEST(DriveTrip, EveryWaypointPassedInOneLegIsAnnouncedOnAFreshDashboard) {
  // The leg from 490 to 572 on the northern route passed End of Interstate (500) and Salina (555).
  TestMachine m;
  GameState& s = m.game.state;
  test::setUpDeparture(s, kNorthern);
  s.odometer = s.milesDriven = 572;
  s.nextWaypoint = 4;
  m.random.give({0.1f,    // construction at End of Interstate: not this time
                 0.1f,    // radar at Salina: not this time
                 0.0f});  // the weather
  EXPECT_THROW(driveTrip(m.game), ForcedEnd);
  EXPECT_EQ(m.events.pauses(), (std::vector<std::string>{"pause 5", "pause 5"}));
  EXPECT_EQ(s.nextWaypoint, 6);
  EXPECT_EQ(m.row(5), "Cruising on I-70 in Utah.");
  EXPECT_EQ(m.row(8), kSpeedQuestion);
}

TEST(DriveTrip, TheLouisianaDetourShowsItsRoadAndLimitUntilVicksburg) {
  TestMachine m;
  GameState& s = m.game.state;
  test::setUpDeparture(s, kSouthern);
  s.loadPounds = 50000;
  s.odometer = s.milesDriven = 1620;
  s.nextWaypoint = 11;  // the Louisiana border
  m.random.give({0.0f, 0.0f,  // the station is open; the scale's scatter
                 0.0f});      // the weather
  EXPECT_THROW(driveTrip(m.game), ForcedEnd);
  EXPECT_EQ(s.nextWaypoint, 12);
  EXPECT_EQ(m.row(2), placed({{1, "Approximate fuel: 190"}, {36, "Speed:  0"}, {55, "Speed Limit:  45"}}));
  EXPECT_EQ(m.row(5), "Cruising on Arkansas county roads.");
  EXPECT_EQ(m.events.pauses(), (std::vector<std::string>{"pause 2", "pause 5"}));
}

TEST(DriveTrip, ABrokenTransmissionEndsTheTripBeforeTheAccidentCheck) {
  TestMachine m;
  test::setUpDeparture(m.game.state, kMiddle);
  m.keys.typeLine("55");
  m.random.give({0.0f, 0.5f, 0.14375f});  // weather, tree, transmission 173
  EXPECT_EQ(driveTrip(m.game), TripEnd::TransmissionBroken);
  EXPECT_EQ(m.random.drawn, 3);
}

TEST(DriveTrip, TheTruckStopIsOfferedFromTheFourthDrawing) {
  // Declined: the leg goes on to the speed question, and the offer stands.
  {
    TestMachine m;
    GameState& s = m.game.state;
    test::setUpDeparture(s, kMiddle);
    s.legsSinceStop = 3;
    m.keys.type("n");
    m.random.give({0.0f});
    EXPECT_THROW(driveTrip(m.game), ForcedEnd);
    EXPECT_EQ(s.legsSinceStop, 4);
    EXPECT_EQ(s.hoursAwake, 4);
    EXPECT_EQ(m.row(9), "Truck stop ahead.  Do you want to stop (Y or N)? n");
    EXPECT_EQ(m.row(10), kSpeedQuestion);
  }
  // Visited: the dashboard is drawn afresh and counts from the start again, with no offer.
  {
    TestMachine m;
    GameState& s = m.game.state;
    test::setUpDeparture(s, kMiddle);
    s.legsSinceStop = 3;
    m.keys.type("y");
    m.keys.typeLine("0");  // gallons
    m.keys.type("n");      // no sleep
    m.random.give({0.0f, 0.5f, 0.0f});  // weather, the diesel price, weather
    EXPECT_THROW(driveTrip(m.game), ForcedEnd);
    EXPECT_EQ(s.legsSinceStop, 1);
    EXPECT_EQ(s.hoursElapsed, 2);
    EXPECT_EQ(m.row(8), kSpeedQuestion);
    EXPECT_EQ(m.random.valuesLeft(), 0u);
  }
}

}  // namespace
}  // namespace haulaby
