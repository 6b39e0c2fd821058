/*
 * Puts a fallen tree, a broken transmission and a car accident in the truck's way by giving a
 * fresh TestMachine a queue of random draws, then reads back screen, events and game state. The
 * first draw given to a check decides whether it strikes, and further draws must be queued in the
 * order the code takes them. A tree or an accident leads to a wait that can burn fuel and give
 * sleep, while a broken transmission ends the trip. The last test goes through driveTrip to fix
 * the order of the checks.
 */
#include "road/blockages.hpp"

#include <gtest/gtest.h>

#include "road/drive_trip.hpp"
#include "road/road_fixture.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

// The r that makes 1 + INT(n x r) come out as d.
float drawFor(int d, int n) { return (static_cast<float>(d) - 0.5f) / static_cast<float>(n); }

enum class Check { Tree, Transmission, Accident };

// A near miss: the check draws d out of 1 to n and must not strike.
struct Miss {
  Check check;
  int n;
  int d;
};

// The values lie just beside each striking value or at an end of the range. A tree strikes on 42
// and 73 of 1600, a transmission on 173 and 372 of 1200, an accident on 373 and 842 of 1000, so a
// test for a whole range or a value off by one would fail here.
TEST(RoadBlockage, ChecksStrikeOnlyOnTheirTwoValues) {
  const Miss misses[] = {
      {Check::Tree, 1600, 1},         {Check::Tree, 1600, 41},          {Check::Tree, 1600, 43},
      {Check::Tree, 1600, 72},        {Check::Tree, 1600, 74},          {Check::Tree, 1600, 1600},
      {Check::Transmission, 1200, 172}, {Check::Transmission, 1200, 174}, {Check::Transmission, 1200, 371},
      {Check::Transmission, 1200, 373}, {Check::Accident, 1000, 372},    {Check::Accident, 1000, 374},
      {Check::Accident, 1000, 841},   {Check::Accident, 1000, 843},     {Check::Accident, 1000, 1000},
  };
  for (const Miss& miss : misses) {
    SCOPED_TRACE(miss.d);
    TestMachine m;
    GameState& s = m.game.state;
    test::prepareRoadTrip(s);
    s.speed = 55;
    // For 41 of 1600 the draw is 40.5 / 1600, which comes back as 1 + INT(40.5) = 41; the half
    // keeps float rounding away from the neighbouring values.
    m.random.give({drawFor(miss.d, miss.n)});
    switch (miss.check) {
      case Check::Tree: checkFallenTree(m.game); break;
      case Check::Transmission: EXPECT_FALSE(checkTransmission(m.game)); break;
      case Check::Accident: checkCarAccident(m.game); break;
    }
    EXPECT_EQ(s.speed, 55);
    EXPECT_EQ(s.hoursElapsed, 1);
    EXPECT_TRUE(m.events.lines.empty());
    EXPECT_EQ(m.random.valuesLeft(), 0u);
  }
}

struct TreeAt {
  const char* name;
  std::int16_t clockHour;
  const char* clockSuffix;
  int strikingValue;
  float delayDraw;
  const char* delayLine;
  std::int16_t delay;
  const char* sleepLine;  // "" when it is not night
  std::int16_t sleep;
};

// Both edges of the night are covered: 10 PM and 5 AM give sleep, 9 PM and 6 AM do not, nor does
// 12 with the suffix Midnight. A wait of 3 hours gives 2 of sleep, 2 give 1, and 1 still gives 1.
TEST(RoadBlockage, FallenTreeHoldsTheTruckAndANightWaitGivesSleep) {
  const TreeAt trees[] = {
      {"11 PM, 3 hours", 11, "PM", 42, 0.7f, "it will be  3  hours before it is cleared.", 3,
       "While waiting you got  2  hours of sleep.", 2},
      {"9 PM is not night", 9, "PM", 73, 0.7f, "it will be  3  hours before it is cleared.", 3, "", 0},
      {"6 AM is not night", 6, "AM", 42, 0.7f, "it will be  3  hours before it is cleared.", 3, "", 0},
      {"Midnight is not night", 12, "Midnight", 73, 0.0f, "it will be  1  hours before it is cleared.", 1, "", 0},
      {"5 AM, 1 hour", 5, "AM", 42, 0.0f, "it will be  1  hours before it is cleared.", 1,
       "While waiting you got  1  hours of sleep.", 1},
      {"10 PM, 2 hours", 10, "PM", 73, 0.5f, "it will be  2  hours before it is cleared.", 2,
       "While waiting you got  1  hours of sleep.", 1},
  };
  for (const TreeAt& t : trees) {
    SCOPED_TRACE(t.name);
    TestMachine m;
    GameState& s = m.game.state;
    test::prepareRoadTrip(s);
    s.clockHour = t.clockHour;
    s.clockSuffix = t.clockSuffix;
    s.speed = 60;
    s.hoursElapsed = 30;
    s.hoursAwake = 9;
    s.hoursSlept = 20;
    s.fuel = 80;
    // The order is strike, height, delay. The delays fit 1 + INT(3 x r): 0.7 gives 1 + INT(2.1) =
    // 3, 0.5 gives 2 and 0.0 gives 1.
    m.random.give({drawFor(t.strikingValue, 1600), 0.27f, t.delayDraw});  // 57 feet

    checkFallenTree(m.game);

    EXPECT_EQ(m.rows(12, 15), std::string("A  57  foot dead tree has just fallen across the road.\n"
                                          "A Construction Crew is on it's way here, They say\n") +
                                  t.delayLine + "\n" + t.sleepLine);
    // The crew's line keeps the tree's colour.
    EXPECT_EQ(m.fg(12, 1), 12);
    EXPECT_EQ(m.fg(13, 1), 12);
    EXPECT_EQ(m.fg(14, 1), 13);
    if (t.sleep > 0) {
      EXPECT_EQ(m.fg(15, 1), 10);
    }
    EXPECT_EQ(m.console.screen().textColor(), 7);
    EXPECT_EQ(s.hoursElapsed, 30 + t.delay);
    EXPECT_EQ(s.hoursSlept, 20 + t.sleep);
    // The wait goes into the elapsed hours but not into the hours awake, whether or not the driver
    // slept.
    EXPECT_EQ(s.hoursAwake, 9);
    EXPECT_EQ(s.speed, 0);
    EXPECT_EQ(s.fuel, 80);  // freight uses no fuel while waiting
    EXPECT_EQ(m.events.pauses(), std::vector<std::string>{"pause 4"});
    EXPECT_EQ(m.random.valuesLeft(), 0u);
  }
}

// The second draw is tried on both sides of one half: 0.49 gives one car, 0.5 gives two. The same
// number serves as cars and as hours, so 8 elapsed hours become 9 or 10. At 2 PM there is no sleep
// to report, hence the blank row 2.
TEST(RoadBlockage, CarAccidentOfOneOrTwoCarsWaitsThatManyHours) {
  for (const int d : {373, 842}) {
    for (const bool twoCars : {false, true}) {
      SCOPED_TRACE(d);
      TestMachine m;
      GameState& s = m.game.state;
      test::prepareRoadTrip(s);
      s.clockHour = 2;
      s.clockSuffix = "PM";
      s.speed = 50;
      s.hoursElapsed = 8;
      m.random.give({drawFor(d, 1000), twoCars ? 0.5f : 0.49f});

      checkCarAccident(m.game);

      EXPECT_EQ(m.row(1), twoCars ? " There is a  2  car accident ahead that will take  2  hours to clear!!"
                                  : " There is a  1  car accident ahead that will take  1  hours to clear!!");
      EXPECT_EQ(m.fg(1, 2), 13);
      EXPECT_EQ(m.row(2), "");
      EXPECT_EQ(s.hoursElapsed, twoCars ? 10 : 9);
      EXPECT_EQ(s.speed, 0);
      EXPECT_EQ(m.events.pauses(), std::vector<std::string>{"pause 4"});
      EXPECT_EQ(m.random.valuesLeft(), 0u);
    }
  }
}

// Two hours at 7 gallons an hour need 14 gallons and the tank holds 10, so a barrel has to come.
// Its delivery adds an hour and $200 to the wait, and its messages must stand above the sleep
// line.
TEST(RoadBlockage, OrangesRunningDryWhileWaitingGetADeliveryBeforeTheSleep) {
  TestMachine m;
  GameState& s = m.game.state;
  test::prepareRoadTrip(s);
  s.cargoType = 1;
  s.fuel = 10;
  s.clockHour = 11;
  s.clockSuffix = "PM";
  s.hoursElapsed = 15;
  s.hoursAwake = 12;
  s.hoursSlept = 7;
  s.cargoDamage = 0;
  // Two cars, then the delivery's hours and the reefer damage.
  m.random.give({drawFor(842, 1000), 0.5f, 0.3f, 0.5f});

  checkCarAccident(m.game);

  EXPECT_EQ(m.rows(1, 6),
            " There is a  2  car accident ahead that will take  2  hours to clear!!\n"
            "     You ran out of gas while waiting\n"
            "     It cost $200 to get a barrel of diesel delivered.\n"
            "          You also wasted 1 hours by your carelessness.\n"
            "     Sitting with the refer unit off is damaging the oranges.\n"
            "While waiting you got  1  hours of sleep.");
  EXPECT_EQ(s.fuel, 55);
  EXPECT_EQ(s.expenses, 390);
  EXPECT_EQ(s.hoursElapsed, 15 + 2 + 1);
  // Just the hour wasted on the delivery counts as time awake; the two hours of waiting do not.
  EXPECT_EQ(s.hoursAwake, 13);
  EXPECT_EQ(s.hoursSlept, 8);
  EXPECT_EQ(s.cargoDamage, 1);
  EXPECT_EQ(m.events.pauses(), (std::vector<std::string>{"pause 4", "pause 4"}));
  EXPECT_EQ(m.random.valuesLeft(), 0u);
}

struct WaitFuel {
  const char* name;
  std::int16_t cargoType;
  float fuelBefore;
  float delayHours;
  float fuelAfter;
};

// For oranges, 15 - 2 x 7 leaves 1 gallon, still enough to avoid a delivery, and 100 - 3 x 7
// leaves 79. Freight starts with 10 gallons, which that rate would use up within its 3 hours, so a
// wrongly charged load would show.
TEST(RoadBlockage, OnlyAnOrangeReeferBurnsFuelWhileWaiting) {
  const WaitFuel waits[] = {
      {"oranges left with exactly 1 gallon keep going", 1, 15, 2, 1},
      {"oranges burn 7 gallons an hour", 1, 100, 3, 79},
      {"freight", 2, 10, 3, 10},
      {"mail", 3, 0.5f, 1, 0.5f},
  };
  for (const WaitFuel& w : waits) {
    SCOPED_TRACE(w.name);
    TestMachine m;
    GameState& s = m.game.state;
    test::prepareRoadTrip(s);
    s.cargoType = w.cargoType;
    s.fuel = w.fuelBefore;
    s.fuelGauge = w.fuelBefore;
    s.clockHour = 3;
    s.clockSuffix = "PM";

    waitOutBlockage(m.game, w.delayHours);

    EXPECT_EQ(s.fuel, w.fuelAfter);
    // The wait changes the real fuel and not the gauge reading, so the two can differ afterwards.
    EXPECT_EQ(s.fuelGauge, w.fuelBefore);
    EXPECT_EQ(s.expenses, 190);
    EXPECT_EQ(m.row(1), "");
    EXPECT_EQ(m.random.drawn, 0);
  }
}

TEST(RoadBlockage, BrokenTransmissionEndsTheTrip) {
  for (const int d : {173, 372}) {
    SCOPED_TRACE(d);
    TestMachine m;
    test::prepareRoadTrip(m.game.state);
    m.random.give({drawFor(d, 1200)});

    EXPECT_TRUE(checkTransmission(m.game));

    EXPECT_EQ(m.rows(1, 6),
              "\n"
              "                   Your Rig has just busted its' transmission!!\n"
              "The nearest transmission shop is 300 miles away--and no towtruck\n"
              "                        will carry your Rig that far!!\n"
              "               It seems that you're all washed up on this trip!!\n"
              "                               S O R R Y ! ! !");
    // Each column is the first letter after that row's indentation.
    EXPECT_EQ(m.fg(2, 20), 14);
    EXPECT_EQ(m.fg(3, 1), 10);
    EXPECT_EQ(m.fg(4, 25), 10);
    EXPECT_EQ(m.fg(5, 16), 12);
    EXPECT_EQ(m.fg(6, 32), 11);
    EXPECT_EQ(m.console.screen().textColor(), 7);
    EXPECT_EQ(m.events.pauses(), std::vector<std::string>{"pause 11"});
  }
}

// From 2700 miles a leg of 55 would pass the route's 2710, so an arrival is within reach. The
// break has to come first and leave the odometer alone, which holds only while the leg's miles are
// added after the road checks.
TEST(RoadBlockage, TransmissionBreakingInTheLastLegEndsTheTripBeforeTheAccidentCheck) {
  TestMachine m;
  GameState& s = m.game.state;
  test::prepareRoadTrip(s);
  s.route = 1;
  s.routeFactor = 4;
  s.routeMiles[1] = 2710;
  s.odometer = 2700;
  s.milesDriven = 2700;
  s.milesToGo = 10;
  s.waypointMilepost[1][1] = 2710;  // New York lies ahead, this leg would reach it
  s.waypointRoad[1][1] = "I-80";
  s.hoursElapsed = 60;
  s.hoursSlept = 30;
  s.fuel = 100;
  m.keys.typeLine("55");
  // The weather (clear), then the tree check and the transmission check; nothing after them.
  m.random.give({0.0f, drawFor(1, 1600), drawFor(173, 1200)});

  EXPECT_EQ(driveTrip(m.game), TripEnd::TransmissionBroken);

  // A fourth draw would mean that the accident check had run.
  EXPECT_EQ(m.random.drawn, 3);
  EXPECT_EQ(s.odometer, 2700);
}

}  // namespace
}  // namespace haulaby
