#include "road/blockages.hpp"

#include <cmath>

#include "console/int16.hpp"
#include "road/waypoint_events.hpp"

namespace haulaby {

namespace {

// A whole number 1..n; each check strikes on two fixed values of it.
float drawOneTo(Game& game, int n) { return 1 + std::floor(static_cast<float>(n) * game.nextDraw()); }

// Night as the last drawn clock line showed it: 10 PM, 11 PM and 1 AM to 5 AM. The suffixes
// "Midnight" and "Noon" are never night.
bool isNight(const GameState& s) {
  return (s.clockHour > 9 && s.clockSuffix == "PM") || (s.clockHour < 6 && s.clockSuffix == "AM");
}

}  // namespace

void checkFallenTree(Game& game) {
  const float d = drawOneTo(game, 1600);
  if (d != 42 && d != 73) return;
  const float feet = 41 + std::floor(60 * game.nextDraw());
  const float delayHours = 1 + std::floor(3 * game.nextDraw());

  Console& c = game.console;
  c.moveCursor(12, 1);
  c.setColors(12);
  c.printLine({"A ", feet, " foot dead tree has just fallen across the road."});
  c.printLine({"A Construction Crew is on it's way here, They say"});
  c.setColors(13);
  c.printLine({"it will be ", delayHours, " hours before it is cleared."});
  waitOutBlockage(game, delayHours);
}

bool checkTransmission(Game& game) {
  const float d = drawOneTo(game, 1200);
  if (d != 173 && d != 372) return false;

  Console& c = game.console;
  c.printLine();
  c.setColors(14);
  c.printLine({"                   Your Rig has just busted its' transmission!!"});
  c.setColors(10);
  c.printLine({"The nearest transmission shop is 300 miles away--and no towtruck"});
  c.printLine({"                        will carry your Rig that far!!  "});
  c.setColors(12);
  c.printLine({"               It seems that you're all washed up on this trip!!"});
  c.setColors(11);
  c.printLine({"                               S O R R Y ! ! !"});
  c.setColors(7);
  pause(game, 11);
  return true;
}

void checkCarAccident(Game& game) {
  const float d = drawOneTo(game, 1000);
  if (d != 373 && d != 842) return;
  const float cars = 1 + std::floor(2 * game.nextDraw());
  const float delayHours = cars;

  Console& c = game.console;
  c.setColors(13);
  c.printLine({" There is a ", cars, " car accident ahead that will take ", delayHours, " hours to clear!!"});
  c.setColors(7);
  waitOutBlockage(game, delayHours);
}

void waitOutBlockage(Game& game, float delayHours) {
  GameState& s = game.state;
  Console& c = game.console;
  // The clock line is not redrawn: the night test below reads the time at which the blockage began.
  addToInt16(s.hoursElapsed, delayHours);

  if (s.cargoType == 1) {
    s.fuel -= 7 * delayHours;
    // Only less than one gallon counts as dry here; exactly one keeps the truck going.
    if (s.fuel < 1) {
      s.fuel = 0;
      outOfFuelWhileWaiting(game);
    }
  }

  float sleep = 0;
  if (isNight(s)) {
    sleep = std::floor(0.5f * delayHours + 0.6f);
    c.setColors(10);
    c.printLine({"While waiting you got ", sleep, " hours of sleep."});
  }
  // Sleep while waiting adds to the sleep had but does not clear the hours awake.
  addToInt16(s.hoursSlept, sleep);
  s.speed = 0;
  c.setColors(7);
  pause(game, 4);
}

}  // namespace haulaby
