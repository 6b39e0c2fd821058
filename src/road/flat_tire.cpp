/*
 * Plays out a blown tire, which costs hours and either the spares or money. driveLeg calls it
 * before booking the leg's own hour, so the time lost here comes on top.
 */
#include "road/flat_tire.hpp"

#include <cmath>

#include "console/int16.hpp"

namespace haulaby {

void blowTire(Game& game) {
  GameState& s = game.state;
  Console& c = game.console;
  for (int i = 0; i < 5; ++i)
    for (int frequency : {1000, 2000, 3000, 2000}) c.playTone(frequency, 1);

  c.printLine();
  c.setColors(14);
  c.printLine({"You just blew a tire !!"});
  c.printLine();
  c.setColors(7);

  if (s.spareTires == 0) {
    c.printLine({"Since your spare has already been used, you have to call a tow truck"});
    c.printLine({"from town to deliver a new tire for you."});
    c.printLine({"     This service cost $400.00 and took 4 hours."});
    addToInt16(s.hoursElapsed, 4);
    addToInt16(s.hoursAwake, 4);
    s.expenses += 400;
    pause(game, 2);
    return;
  }

  // Every tire on board counts against the wear, also a second one that stays unused.
  s.tireWear -= 2 * s.spareTires;
  // All spares go at once: with two aboard the wear drops by 4, and the next blowout needs the tow
  // truck.
  s.spareTires = 0;
  // Gives 1 or 2 hours; the inside tire is the one that takes 2.
  const float hours = std::floor(2 * game.nextDraw()) + 1;
  s.tireSide = hours == 1 ? "outside" : "inside";
  c.printLine({"     It took", hours, "hours to change the ", s.tireSide, " tire."});
  addToInt16(s.hoursElapsed, hours);
  addToInt16(s.hoursAwake, hours + 1);
  pause(game, 3);
}

}  // namespace haulaby
