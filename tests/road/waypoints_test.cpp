/*
 * Drives passWaypoint as a whole: it announces the waypoint, runs the event its code calls for,
 * moves nextWaypoint on and reports whether the trip continues, ends in jail or has arrived. The
 * closing pause of 5 belongs only to a trip that continues.
 */
#include "road/waypoints.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "road/road_fixture.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

using test::kMiddle;
using test::kSouthern;

// A machine on `route`, about to pass waypoint `waypoint`, writing from row 5 as after the dashboard.
void setUpPassage(TestMachine& m, std::int16_t route, std::int16_t waypoint) {
  test::setUpDeparture(m.game.state, route);
  m.game.state.nextWaypoint = waypoint;
  m.console.moveCursor(5, 1);
}

// The limit of 40 stands for one left over from an earlier stretch; passing any waypoint has to
// lift it back to 55. A code of 0 has no event, hence no draws.
TEST(PassWaypoint, AnnouncesTheWaypointResetsTheLimitAndPauses) {
  TestMachine m;
  setUpPassage(m, kSouthern, 1);  // Palm Springs, no event
  m.game.state.speedLimit = 40;
  EXPECT_EQ(passWaypoint(m.game), WaypointOutcome::Continue);
  EXPECT_EQ(m.row(5), "You have just passed Palm Springs.");
  EXPECT_EQ(m.fg(5, 1), 7);
  EXPECT_EQ(m.row(6), "");
  EXPECT_EQ(m.game.state.speedLimit, 55);
  EXPECT_EQ(m.game.state.nextWaypoint, 2);
  EXPECT_EQ(m.game.state.waypointCodeNow, 0.0f);
  EXPECT_EQ(m.events.pauses(), std::vector<std::string>{"pause 5"});
  EXPECT_EQ(m.random.drawn, 0);
}

TEST(PassWaypoint, RunsTheEventOfTheCodeBeforeMovingOn) {
  TestMachine m;
  setUpPassage(m, kSouthern, 2);  // Blythe: the time zone changes
  m.game.state.hoursElapsed = 4;
  EXPECT_EQ(passWaypoint(m.game), WaypointOutcome::Continue);
  EXPECT_EQ(m.row(5), "You have just passed Blythe.");
  EXPECT_EQ(m.row(6), "Time zone changes -- set clock ahead one hour.");
  EXPECT_EQ(m.game.state.hoursElapsed, 5);
  EXPECT_EQ(m.row(1), "             Day: Monday            Time:  1 PM");
  EXPECT_EQ(m.game.state.nextWaypoint, 3);
  EXPECT_EQ(m.events.pauses(), std::vector<std::string>{"pause 5"});
}

// 61.5 is above 58, so a fourth offence is added to the three, and that one leads to jail.
// nextWaypoint still moves on to 17.
TEST(PassWaypoint, JailAfterARadarTicketEndsAtOnceWithoutThePause) {
  TestMachine m;
  setUpPassage(m, kMiddle, 16);  // Wheeling: radar 4.25
  GameState& s = m.game.state;
  s.offenseCount = 3;
  s.offenseColor = 14;
  s.speed = 61;
  m.random.give({0.5f, 0.5f});  // the trap is on; clocked at 61.5
  EXPECT_EQ(passWaypoint(m.game), WaypointOutcome::Jailed);
  EXPECT_EQ(s.offenseCount, 4);
  EXPECT_EQ(s.nextWaypoint, 17);
  // Only the hearing's own pauses.
  EXPECT_EQ(m.events.pauses(), (std::vector<std::string>{"pause 2", "pause 2"}));
}

TEST(PassWaypoint, CodeEightArrives) {
  TestMachine m;
  setUpPassage(m, kMiddle, 5);
  // Overwriting the table entry shows that arrival depends on the code alone, not on the last
  // waypoint of the route.
  m.game.state.waypointCode[kMiddle][5] = 8;
  EXPECT_EQ(passWaypoint(m.game), WaypointOutcome::Arrived);
  EXPECT_EQ(m.game.state.nextWaypoint, 6);
  EXPECT_TRUE(m.events.pauses().empty());
}

}  // namespace
}  // namespace haulaby
