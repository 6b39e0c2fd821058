/*
 * Handles an empty tank, on the road or during a wait. runOutOfFuel settles the miles still driven
 * and passes on to deliverDiesel, which refills the tank, books time and money, and ends in
 * reeferIdleDamage with its pause.
 */
#include "road/fuel.hpp"

#include <cmath>

#include "console/int16.hpp"

namespace haulaby {

void runOutOfFuel(Game& game, float speedDeviation, float fuelUsed) {
  GameState& s = game.state;
  Console& c = game.console;
  // The leg's consumption has already been taken off, so this is what the tank held when it began.
  const float gallonsAtStart = s.fuel + fuelUsed;
  s.fuelGauge = 0;
  s.fuel = 0;
  // driveLeg adds the speed to the odometer after this returns; zero keeps the full leg from being
  // counted on top of the miles below.
  s.speed = 0;
  // At 55 MPH the deviation is 0, so 10 gallons left give 45 miles.
  const float miles = (4.5f - 0.2f * speedDeviation) * gallonsAtStart;
  addToInt16(s.odometer, miles);

  c.printOn({"After", miles, "more miles,"});
  printColored(c, {{12, " you ran out of fuel"}, {7, "  ("}, {15, "DUMMY !!"}, {7, ")"}});
  c.printLine();
  deliverDiesel(game);
}

void deliverDiesel(Game& game) {
  GameState& s = game.state;
  game.console.printLine({"     It cost $200 to get a barrel of diesel delivered."});
  s.fuelGauge = 55;
  s.fuel = 55;
  // Between 0 and 4 whole hours, so a delivery may cost no time.
  const float hoursLost = std::floor(5 * game.nextDraw());
  addToInt16(s.hoursElapsed, hoursLost);
  s.expenses += 200;
  addToInt16(s.hoursAwake, hoursLost);
  game.console.printLine({"          You also wasted", hoursLost, "hours by your carelessness."});
  reeferIdleDamage(game);
}

void reeferIdleDamage(Game& game) {
  GameState& s = game.state;
  if (s.cargoType == 1) {
    addToInt16(s.cargoDamage, std::floor(3 * game.nextDraw()));
    game.console.setColors(11);
    game.console.printLine({"     Sitting with the refer unit off is damaging the oranges."});
    game.console.setColors(7);
  }
  pause(game, 4);
}

}  // namespace haulaby
