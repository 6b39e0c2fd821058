/*
 * Runs the waypoint events one at a time on a test machine and checks what they print, charge,
 * delay and draw. A test puts the machine at departure, sets the waypoint code, queues random
 * values, calls the event and then reads the screen rows, colours, state and pauses. The whole
 * part of a code picks the kind of event and the fraction carries a chance or a toll, so 6.75 is a
 * rock slide with 0.75 as its threshold. Queued values must stand in the order the event draws
 * them, or they take on other meanings.
 */
#include "road/waypoint_events.hpp"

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

// A machine passing a waypoint of `code`, writing from row 5 as after the announcement.
void setUpEvent(TestMachine& m, float code, std::int16_t route = kMiddle) {
  // The expected sums below start from these departure values: expenses of 190, hoursElapsed of 1
  // and a speed limit of 55.
  test::setUpDeparture(m.game.state, route);
  m.game.state.waypointCodeNow = code;
  m.console.moveCursor(5, 1);
}

// Hour 0 is 8 AM on Monday, so 15 hours is 11 PM; the added hour makes 16, which is midnight and
// already counts as Tuesday.
TEST(TimeZoneChange, SetsTheClockAheadAndRedrawsItInPlace) {
  TestMachine m;
  setUpEvent(m, 1);
  m.game.state.hoursElapsed = 15;  // 11 PM
  timeZoneChange(m.game);
  EXPECT_EQ(m.row(5), "Time zone changes -- set clock ahead one hour.");
  EXPECT_EQ(m.fg(5, 1), 15);
  EXPECT_EQ(m.game.state.hoursElapsed, 16);
  EXPECT_EQ(m.row(1), "             Day: Tuesday           Time:  12 Midnight");
  EXPECT_EQ(m.console.screen().textColor(), 7);
}

TEST(PayToll, ChargesAHundredTimesTheFractionToTheCent) {
  const struct {
    float code;
    const char* shown;
    float dollars;
  } cases[] = {{2.65f, "$65.00", 65}, {2.95f, "$95.00", 95}, {2.2f, "$20.00", 20}, {2.4f, "$40.00", 40}};
  for (const auto& c : cases) {
    TestMachine m;
    setUpEvent(m, c.code);
    payToll(m.game);
    EXPECT_EQ(m.row(5), std::string("STOP!   Pay toll of ") + c.shown) << c.code;
    // The text before the amount fills 20 columns, so column 21 is the dollar sign, which has its
    // own colour.
    EXPECT_EQ(m.fg(5, 21), 13) << c.code;
    EXPECT_NEAR(m.game.state.expenses, 190 + c.dollars, 0.001f) << c.code;
    EXPECT_EQ(m.console.screen().textColor(), 7);
  }
}

TEST(ConstructionZone, LowersTheLimitWithChanceOneLessTheFraction) {
  {
    TestMachine m;
    setUpEvent(m, 3.8f);
    m.random.give({0.79f});
    constructionZone(m.game);
    EXPECT_EQ(m.row(5), "");
    EXPECT_EQ(m.game.state.speedLimit, 55);
    EXPECT_TRUE(m.events.pauses().empty());
  }
  {
    TestMachine m;
    setUpEvent(m, 3.8f);
    m.random.give({0.8f});
    constructionZone(m.game);
    EXPECT_EQ(m.row(5), "Construction ahead !!");
    EXPECT_EQ(m.fg(5, 1), 12);
    EXPECT_EQ(m.row(6), "Slow down -- speed limit 35 MPH");
    EXPECT_EQ(m.fg(6, 1), 13);
    EXPECT_EQ(m.game.state.speedLimit, 35);
    EXPECT_EQ(m.game.state.speedLimitColor, 29);
    EXPECT_EQ(m.events.pauses(), std::vector<std::string>{"pause 2"});
    EXPECT_EQ(m.console.screen().textColor(), 7);
  }
}

// The cases fit a reading of speed + 5 * draw - 2, with a ticket only above 55 + 3 = 58. At 56, a
// draw of 0.8 reads exactly 58 and passes, while 0.81 reads 58.05 and is ticketed. At 55 even the
// highest draw stays just under 58, and at 61 the lowest still reads 59.
TEST(RadarTrap, TicketsAMeasuredSpeedAboveTheLimitPlusThree) {
  const struct {
    std::int16_t speed;
    float errorDraw;
    bool ticket;
  } cases[] = {{55, 0.9999f, false}, {56, 0.8f, false}, {56, 0.81f, true}, {61, 0.0f, true}};
  for (const auto& c : cases) {
    TestMachine m;
    setUpEvent(m, 4.25f);
    m.game.state.speed = c.speed;
    m.random.give({0.25f, c.errorDraw});
    // Queued only for a ticket, because values the trap does not draw would fail the valuesLeft
    // check below.
    if (c.ticket) m.random.give({0.5f, 0.5f});  // the fine's rate and base
    // The result is false with and without a ticket, so it must not be read as "a ticket was
    // written".
    EXPECT_FALSE(radarTrap(m.game));
    EXPECT_EQ(m.row(5).rfind("You were just clocked by radar at ", 0), 0u) << m.row(5);
    EXPECT_EQ(m.fg(5, 1), 9);
    EXPECT_EQ(m.game.state.offenseCount, c.ticket ? 1 : 0) << c.speed << " " << c.errorDraw;
    if (!c.ticket) {
      EXPECT_EQ(m.row(6), "     No ticket this time.");
      // The line is indented by five spaces, so column 6 is its first visible character.
      EXPECT_EQ(m.fg(6, 6), 11);
    }
    EXPECT_EQ(m.random.valuesLeft(), 0u);
    EXPECT_EQ(m.console.screen().textColor(), 7);
  }
}

TEST(RadarTrap, PrintsTheMeasuredSpeedWithItsFraction) {
  TestMachine m;
  setUpEvent(m, 4.25f);
  m.game.state.speed = 56;
  m.random.give({0.5f, 0.5f});
  radarTrap(m.game);
  EXPECT_EQ(m.row(5), "You were just clocked by radar at 56.5 MPH.");
}

TEST(RadarTrap, StaysSilentOffTheChanceAndAfterAPatrolStop) {
  {
    TestMachine m;
    setUpEvent(m, 4.25f);
    m.game.state.speed = 70;
    // 0.2 is under the fraction 0.25, so the trap is off. At 70 even the lowest reading, 68, would
    // have brought a ticket.
    m.random.give({0.2f});
    EXPECT_FALSE(radarTrap(m.game));
    EXPECT_EQ(m.row(5), "");
  }
  {
    TestMachine m;
    setUpEvent(m, 4.25f);
    m.game.state.speed = 70;
    // The draw of 0.9 would switch the trap on, but the flag silences it. The event also clears
    // the flag, so one patrol stop spares the driver only one trap.
    m.game.state.policeStopped = 1;
    m.random.give({0.9f});
    EXPECT_FALSE(radarTrap(m.game));
    EXPECT_EQ(m.row(5), "");
    EXPECT_EQ(m.game.state.policeStopped, 0);
    EXPECT_EQ(m.game.state.offenseCount, 0);
  }
}

// The scale shows cargo plus 19,700 pounds for truck, 100 gallons of fuel and driver, plus a
// random scatter from 0 to 225 in these cases. The limit is 60,000 pounds. At 60,925 the load is
// 925 over, and at 5 cents a pound the fine is 200 + 46.25 = 246.25.
TEST(WeighStation, WeighsTruckCargoFuelAndDriver) {
  const struct {
    const char* name;
    float pounds;
    float scatterDraw;
    float rateDraw;  // drawn only when overweight
    const char* weight;
    std::vector<std::string> after;  // rows from 8
    float fine;
  } cases[] = {
      {"legal", 40000, 0.05f, -1, "59,700", {"     You're O.K."}, 0},
      {"700 over at 2 cents", 41000, 0.0f, 0.0f, "60,700",
       {"     Overweight fine is $200.00 plus 2 cents/pound.", "Pay fine of $  214.00"}, 214},
      {"925 over at 5 cents", 41000, 0.99f, 0.99f, "60,925",
       {"     Overweight fine is $200.00 plus 5 cents/pound.", "Pay fine of $  246.25"}, 246.25f},
  };
  for (const auto& c : cases) {
    TestMachine m;
    setUpEvent(m, 5.5f);
    GameState& s = m.game.state;
    s.loadPounds = c.pounds;
    s.fuel = 100;
    m.random.give({0.5f, c.scatterDraw});
    // A rateDraw of -1 marks a legal load, for which the event draws no rate.
    if (c.rateDraw >= 0) m.random.give({c.rateDraw});
    weighStation(m.game);
    EXPECT_EQ(m.row(5), "Weighing station open -- trucks must stop.") << c.name;
    EXPECT_EQ(m.fg(5, 1), 14) << c.name;
    EXPECT_EQ(m.row(6), std::string("Scale weighs truck with cargo, fuel & driver at: ") + c.weight + " pounds.");
    EXPECT_EQ(m.fg(6, 1), 10) << c.name;
    EXPECT_EQ(m.row(7), "") << c.name;
    for (std::size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(m.row(8 + static_cast<int>(i)), c.after[i]) << c.name;
    EXPECT_NEAR(s.expenses, 190 + c.fine, 0.001f) << c.name;
    EXPECT_EQ(m.random.valuesLeft(), 0u) << c.name;
    const std::vector<std::string> pauses =
        c.fine > 0 ? std::vector<std::string>{"pause 2", "pause 4"} : std::vector<std::string>{"pause 2"};
    EXPECT_EQ(m.events.pauses(), pauses) << c.name;
  }
}

TEST(WeighStation, IsClosedWithChanceOfTheFraction) {
  TestMachine m;
  setUpEvent(m, 5.5f);
  m.random.give({0.4f});
  weighStation(m.game);
  EXPECT_EQ(m.row(5), "");
  EXPECT_EQ(m.random.valuesLeft(), 0u);
}

// Code 5 has no fraction to act as a chance, so a fixed one half applies here, and in the other
// direction: a draw below 0.5 opens the station, where elsewhere a low draw closes it.
TEST(WeighStation, LouisianaIsOpenHalfTheTimeAndLetsALegalLoadThrough) {
  {
    TestMachine m;
    setUpEvent(m, 5, kSouthern);
    m.random.give({0.5f});
    weighStation(m.game);
    EXPECT_EQ(m.row(5), "");
  }
  {
    TestMachine m;
    setUpEvent(m, 5, kSouthern);
    m.game.state.fuel = 100;  // 59,700 pounds
    m.random.give({0.49f, 0.0f});
    weighStation(m.game);
    EXPECT_EQ(m.row(5), "Weighing station open -- trucks must stop.");
    EXPECT_EQ(m.fg(5, 1), 7);
    EXPECT_EQ(m.row(8), "     You're O.K.");
    EXPECT_EQ(m.game.state.routeMiles[kSouthern], 3120);
  }
}

TEST(WeighStation, LouisianaSendsAnOverweightLoadOnTheDetourWithoutAFine) {
  TestMachine m;
  setUpEvent(m, 5, kSouthern);
  GameState& s = m.game.state;
  // Waypoint 11 is the one being passed, so the detour has to change the road and mileposts from
  // 12 on.
  s.nextWaypoint = 11;
  s.loadPounds = 50000;
  m.random.give({0.0f, 0.0f});
  weighStation(m.game);
  EXPECT_EQ(m.row(8), "You are not allowed to enter Louisiana with that load.");
  EXPECT_EQ(m.fg(8, 1), 13);
  EXPECT_EQ(m.row(9), "     Take a 200 mile detour through Arkansas with 45 MPH limit.");
  EXPECT_EQ(m.fg(9, 6), 12);
  EXPECT_EQ(s.speedLimit, 45);
  // The 200 miles go onto the route's length (3120 + 200) and onto the mileposts ahead alike, so
  // that distances to later waypoints still agree with the total. Milepost 11 and the middle route
  // stay as they were.
  EXPECT_EQ(s.routeMiles[kSouthern], 3320);
  EXPECT_EQ(s.waypointRoad[kSouthern][12], "Arkansas county roads");
  EXPECT_EQ(s.waypointRoad[kSouthern][11], "I-20 in Texas");
  EXPECT_EQ(s.waypointMilepost[kSouthern][11], 1610);
  EXPECT_EQ(s.waypointMilepost[kSouthern][12], 1985);
  EXPECT_EQ(s.waypointMilepost[kSouthern][24], 3310);
  EXPECT_EQ(s.routeMiles[kMiddle], 2850);
  EXPECT_EQ(s.expenses, 190);
  EXPECT_EQ(m.events.pauses(), std::vector<std::string>{"pause 2"});
  EXPECT_EQ(m.console.screen().textColor(), 7);
}

// Sleep is added to the 7 hours of departure: a wait of 5 hours gives 3 hours of sleep and 10 in
// all. Any sleep in these cases brings hoursAwake from 9 to 5, however short it is, while the
// one-hour wait gives none and leaves it at 9.
TEST(RockSlide, WaitsTheHoursAndSleepsThroughTheLongerWaits) {
  const struct {
    const char* name;
    std::int16_t cargo;
    float fuel;
    float hoursDraw;
    std::int16_t hours;
    std::int16_t awakeAfter;
    std::int16_t sleptAfter;
    const char* sleepLine;
  } cases[] = {
      {"1 hour", 2, 100, 0.2f, 1, 9, 7, "     While waiting, you got 0 hours of sleep"},
      {"2 hours", 2, 100, 0.34f, 2, 5, 8, "     While waiting, you got 1 hours of sleep"},
      {"5 hours", 2, 100, 0.9f, 5, 5, 10, "     While waiting, you got 3 hours of sleep"},
      {"3 hours of oranges", 1, 100, 0.5f, 3, 5, 9, "     While waiting, you got 2 hours of sleep"},
  };
  for (const auto& c : cases) {
    TestMachine m;
    setUpEvent(m, 6.75f);
    GameState& s = m.game.state;
    s.cargoType = c.cargo;
    s.fuel = c.fuel;
    s.hoursAwake = 9;
    m.random.give({0.75f, c.hoursDraw});
    rockSlide(m.game);
    EXPECT_EQ(m.row(5), "A rock slide has blocked the Alleghany Tunnel entrance.") << c.name;
    EXPECT_EQ(m.fg(5, 1), 11);
    EXPECT_EQ(m.row(6), "     The Highway Department will have it cleared in " + std::to_string(c.hours) + " hours.")
        << c.name;
    EXPECT_EQ(m.fg(6, 6), 12);
    EXPECT_EQ(m.row(7), c.sleepLine) << c.name;
    EXPECT_EQ(m.fg(7, 6), 7);
    EXPECT_EQ(s.hoursElapsed, 1 + c.hours) << c.name;
    EXPECT_EQ(s.hoursAwake, c.awakeAfter) << c.name;
    EXPECT_EQ(s.hoursSlept, c.sleptAfter) << c.name;
    // Only oranges (cargo type 1) use fuel while standing, for the refrigeration: 7 gallons an
    // hour, so 3 hours take 100 down to 79.
    EXPECT_EQ(s.fuel, c.cargo == 1 ? c.fuel - 7 * c.hours : c.fuel) << c.name;
    EXPECT_EQ(m.events.pauses(), std::vector<std::string>{"pause 2"}) << c.name;
  }
}

TEST(RockSlide, OrangesThatRunTheTankDryWhileWaitingGetNoSleep) {
  TestMachine m;
  setUpEvent(m, 6.75f);
  GameState& s = m.game.state;
  s.cargoType = 1;
  s.fuel = 20;
  s.hoursAwake = 9;
  m.random.give({0.75f, 0.5f,  // 3 hours: 20 - 21 gallons
                 0.0f,         // the barrel wastes no hours
                 0.5f});       // the idle reefer's damage
  rockSlide(m.game);
  EXPECT_EQ(m.row(7), "     You ran out of gas while waiting");
  EXPECT_EQ(m.fg(7, 6), 15);
  EXPECT_EQ(m.row(8), "     It cost $200 to get a barrel of diesel delivered.");
  EXPECT_EQ(m.row(11), "     While waiting, you got 0 hours of sleep");
  // The barrel sets the tank to 55 and does not add to the shortfall, which would give -1 + 55 =
  // 54.
  EXPECT_EQ(s.fuel, 55);
  EXPECT_EQ(s.expenses, 390);
  EXPECT_EQ(s.hoursElapsed, 4);
  EXPECT_EQ(s.hoursAwake, 9);
  EXPECT_EQ(s.hoursSlept, 7);
  EXPECT_EQ(s.cargoDamage, 1);
  EXPECT_EQ(m.random.valuesLeft(), 0u);
}

TEST(RockSlide, DoesNotHappenOffTheChance) {
  TestMachine m;
  setUpEvent(m, 6.75f);
  m.random.give({0.74f});
  rockSlide(m.game);
  EXPECT_EQ(m.row(5), "");
  EXPECT_EQ(m.game.state.hoursElapsed, 1);
}

// The cargo is checked before the chance, so other loads draw no random value at all. For oranges,
// a draw above the fraction 0.8 brings the failure and a second draw sets the damage, here from 0
// to 4.
TEST(ReeferFailure, StrikesOnlyOranges) {
  {
    TestMachine m;
    setUpEvent(m, 7.8f);
    m.game.state.cargoType = 3;
    reeferFailure(m.game);
    EXPECT_EQ(m.row(5), "");
    EXPECT_EQ(m.random.drawn, 0);
  }
  const struct {
    float happenDraw;
    float damageDraw;
    bool happens;
    std::int16_t damage;
  } cases[] = {{0.79f, 0, false, 0}, {0.81f, 0.0f, true, 0}, {0.9f, 0.99f, true, 4}};
  for (const auto& c : cases) {
    TestMachine m;
    setUpEvent(m, 7.8f);
    GameState& s = m.game.state;
    s.cargoType = 1;
    m.random.give({c.happenDraw});
    if (c.happens) m.random.give({c.damageDraw});
    reeferFailure(m.game);
    EXPECT_EQ(m.random.valuesLeft(), 0u);
    if (!c.happens) {
      EXPECT_EQ(m.row(5), "");
      EXPECT_EQ(s.expenses, 190);
      continue;
    }
    EXPECT_EQ(m.row(5), "The trailer refrigeration unit has failed endangering the cargo.");
    EXPECT_EQ(m.fg(5, 1), 14);
    EXPECT_EQ(m.row(6), "     Repairs take 2 hours and cost $100.00.");
    EXPECT_EQ(m.fg(6, 6), 15);
    EXPECT_EQ(s.cargoDamage, c.damage);
    EXPECT_EQ(s.hoursElapsed, 3);
    EXPECT_EQ(s.hoursAwake, 5);
    EXPECT_EQ(s.expenses, 290);
    // The repair takes the clock from hour 1 to hour 3, and 8 AM plus 3 is 11 AM, so the clock
    // line has to be redrawn.
    EXPECT_EQ(m.row(1), "             Day: Monday            Time:  11 AM");
    EXPECT_EQ(m.events.pauses(), std::vector<std::string>{"pause 2"});
  }
}

}  // namespace
}  // namespace haulaby
