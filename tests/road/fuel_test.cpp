/*
 * Checks what happens once a leg has burned more than the tank held: runOutOfFuel works back to
 * the miles really covered, stops the truck and ends in the same delivery that deliverDiesel
 * performs when called directly. The delivery charges $200, sets the fuel, and draws the hours
 * lost; an orange load takes a second draw for damage. Draws must be queued in that order.
 */
#include "road/fuel.hpp"

#include <gtest/gtest.h>

#include "road/road_fixture.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

struct DryLeg {
  const char* name;
  float speedDeviation;
  float fuelAfterLeg;  // already negative: the leg's gallons are taken off
  float fuelUsed;
  const char* afterLine;
  std::int16_t odometerAfter;
};

// Fuel after the leg plus fuel used is what the tank held at the start: -2.5 + 12.5 = 10 gallons,
// and at 4.5 miles a gallon that gives 45 miles. The rows agree with a mileage of 4.5 less a fifth
// of the speed deviation, so a deviation of 12.5 leaves 2 and one of 5 leaves 3.5. In the third
// row 3 gallons give 10.5 miles, printed unrounded, while the odometer goes from 100 to 111.
TEST(RunningOutOfFuel, CoversTheMilesTheTankAllowedThenDeliversABarrel) {
  const DryLeg legs[] = {
      {"55 MPH with 10 gallons", 0, -2.5f, 12.5f, "After 45 more miles, you ran out of fuel  (DUMMY !!)", 145},
      {"70 MPH makes 2 miles a gallon", 12.5f, -30, 40, "After 20 more miles, you ran out of fuel  (DUMMY !!)", 120},
      {"a fraction of a mile rounds", 5, -14.5f, 17.5f,
       "After 10.5 more miles, you ran out of fuel  (DUMMY !!)", 111},
      {"begun with an empty tank", 0, -12.5f, 12.5f, "After 0 more miles, you ran out of fuel  (DUMMY !!)", 100},
  };
  for (const DryLeg& leg : legs) {
    SCOPED_TRACE(leg.name);
    TestMachine m;
    GameState& s = m.game.state;
    test::prepareRoadTrip(s);
    s.speed = 55;
    s.odometer = 100;
    s.fuel = leg.fuelAfterLeg;
    s.hoursElapsed = 20;
    s.hoursAwake = 6;
    m.random.give({0.0f});  // the delivery wastes no hours

    runOutOfFuel(m.game, leg.speedDeviation, leg.fuelUsed);

    EXPECT_EQ(m.row(1), leg.afterLine);
    EXPECT_EQ(m.rows(2, 3),
              "     It cost $200 to get a barrel of diesel delivered.\n"
              "          You also wasted 0 hours by your carelessness.");
    EXPECT_EQ(s.odometer, leg.odometerAfter);
    EXPECT_EQ(s.speed, 0);
    EXPECT_EQ(s.fuel, 55);
    EXPECT_EQ(s.fuelGauge, 55);
    EXPECT_EQ(s.expenses, 390);
    EXPECT_EQ(s.hoursElapsed, 20);
    EXPECT_EQ(s.hoursAwake, 6);
    // Freight: no damage line, but the closing pause all the same.
    EXPECT_EQ(m.row(4), "");
    EXPECT_EQ(m.events.pauses(), std::vector<std::string>{"pause 4"});
    EXPECT_EQ(m.random.valuesLeft(), 0u);
  }
}

// Columns 21 and 41 hold blanks, so the colour is probed at the first visible letter, column 22,
// and just past each coloured stretch to show that it ends there.
TEST(RunningOutOfFuel, ColoursTheMessageAndItsDummy) {
  TestMachine m;
  test::prepareRoadTrip(m.game.state);
  m.game.state.fuel = -2.5f;
  m.random.give({0.0f});
  runOutOfFuel(m.game, 0, 12.5f);
  // "After 45 more miles," then " you ran out of fuel" in columns 21..40, "DUMMY !!" in 44..51.
  EXPECT_EQ(m.fg(1, 1), 7);
  EXPECT_EQ(m.fg(1, 22), 12);
  EXPECT_EQ(m.fg(1, 40), 12);
  EXPECT_EQ(m.fg(1, 41), 7);
  EXPECT_EQ(m.fg(1, 44), 15);
  EXPECT_EQ(m.fg(1, 51), 15);
  EXPECT_EQ(m.fg(1, 52), 7);
}

TEST(RunningOutOfFuel, DeliveryWastesHoursAndDamagesAnOrangeLoad) {
  TestMachine m;
  GameState& s = m.game.state;
  test::prepareRoadTrip(s);
  s.cargoType = 1;
  // Tank and gauge start apart, at 0 and -3, and must both end at 55: the barrel sets them and is
  // not added to what they held.
  s.fuel = 0;
  s.fuelGauge = -3;
  s.hoursElapsed = 30;
  s.hoursAwake = 9;
  s.cargoDamage = 1;
  m.random.give({0.99f, 0.99f});  // 4 hours lost, then 2 more damage

  deliverDiesel(m.game);

  EXPECT_EQ(m.rows(1, 3),
            "     It cost $200 to get a barrel of diesel delivered.\n"
            "          You also wasted 4 hours by your carelessness.\n"
            "     Sitting with the refer unit off is damaging the oranges.");
  EXPECT_EQ(m.fg(3, 6), 11);
  EXPECT_EQ(s.fuel, 55);
  EXPECT_EQ(s.fuelGauge, 55);
  EXPECT_EQ(s.hoursElapsed, 34);
  EXPECT_EQ(s.hoursAwake, 13);
  EXPECT_EQ(s.expenses, 390);
  EXPECT_EQ(s.cargoDamage, 3);
  EXPECT_EQ(m.console.screen().textColor(), 7);
  EXPECT_EQ(m.events.pauses(), std::vector<std::string>{"pause 4"});
  EXPECT_EQ(m.random.valuesLeft(), 0u);
}

}  // namespace
}  // namespace haulaby
