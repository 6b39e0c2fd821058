#include "road/waypoint_events.hpp"

#include <cmath>

#include "console/int16.hpp"
#include "game/clock_line.hpp"
#include "road/fuel.hpp"
#include "road/highway_patrol.hpp"
#include "trip/route_table.hpp"

namespace haulaby {

namespace {

float parameterOf(const Game& game) { return eventParameter(game.state.waypointCodeNow); }

// The events that happen with chance 1 - f draw first and end silently when r < f.
bool skipped(Game& game) { return game.nextDraw() < parameterOf(game); }

// The Louisiana ban: the detour through Arkansas starts with the waypoint after the border station.
constexpr std::size_t kDetourFirstWaypoint = 12;
constexpr float kDetourMiles = 200;

}  // namespace

void timeZoneChange(Game& game) {
  Console& c = game.console;
  printLineIn(c, 15, "Time zone changes -- set clock ahead one hour.");
  c.setColors(7);
  addToInt16(game.state.hoursElapsed, 1);
  showClock(game);
}

void payToll(Game& game) {
  Console& c = game.console;
  // Not rounded: the code 2.65 carries 65.00001 dollars, and the picture shows it to the cent.
  const float toll = 100.0f * parameterOf(game);
  c.setColors(13);
  c.printLine({"STOP!   Pay toll of ", picture("$##.##", toll)});
  c.setColors(7);
  game.state.expenses += toll;
}

void constructionZone(Game& game) {
  if (skipped(game)) return;
  Console& c = game.console;
  printLineIn(c, 12, "Construction ahead !!");
  pause(game, 2);
  printLineIn(c, 13, "Slow down -- speed limit 35 MPH");
  game.state.speedLimit = 35;
  game.state.speedLimitColor = 29;
  c.setColors(7);
}

bool radarTrap(Game& game) {
  if (skipped(game)) return false;
  GameState& s = game.state;
  // The patrol has just had the truck by the roadside in this leg; the radar does not clock it again.
  if (s.policeStopped == 1) {
    s.policeStopped = 0;
    return false;
  }
  Console& c = game.console;
  const float measured = static_cast<float>(s.speed) + 5.0f * game.nextDraw() - 2.0f;
  c.setColors(9);
  c.printLine({"You were just clocked by radar at", measured, "MPH."});
  c.setColors(11);
  bool jailed = false;
  if (measured > static_cast<float>(s.speedLimit + 3)) {
    jailed = patrolTicket(game);
  } else {
    c.printLine({"     No ticket this time."});
  }
  c.setColors(7);
  return jailed;
}

void weighStation(Game& game) {
  GameState& s = game.state;
  Console& c = game.console;
  // A whole 5 marks the Louisiana border station: open half of the time, and closed to overweight loads.
  const bool louisiana = parameterOf(game) == 0.0f;
  if (louisiana) {
    if (game.nextDraw() >= 0.5f) return;
  } else {
    if (skipped(game)) return;
    c.setColors(14);
  }
  c.printLine({"Weighing station open -- trucks must stop."});
  pause(game, 2);

  const float weight = 7.0f * s.fuel + 25.0f * std::floor(10.0f * game.nextDraw()) + s.loadPounds + 19000.0f;
  c.setColors(10);
  c.printLine({"Scale weighs truck with cargo, fuel & driver at: ", picture("##,### pounds.", weight)});
  c.setColors(7);
  c.printLine();

  const float overweight = std::floor(weight - 60000.0f);
  if (overweight < 1.0f) {
    c.printLine({"     You're O.K."});
    return;
  }

  if (!louisiana) {
    c.setColors(11);
    const float rate = 2.0f + std::floor(4.0f * game.nextDraw());
    c.printLine({"     Overweight fine is $200.00 plus", rate, "cents/pound."});
    const float fine = 200.0f + rate * overweight / 100.0f;
    s.expenses += fine;
    c.printOn({"Pay fine of "});
    c.setColors(15);
    c.printLine({picture(s.moneyFormatCents, fine)});
    c.setColors(7);
    pause(game, 4);
    return;
  }

  printLineIn(c, 13, "You are not allowed to enter Louisiana with that load.");
  printLineIn(c, 12, "     Take a 200 mile detour through Arkansas with 45 MPH limit.");
  c.setColors(7);
  s.speedLimit = 45;
  const std::size_t route = static_cast<std::size_t>(s.route);
  const std::size_t ahead = static_cast<std::size_t>(s.nextWaypoint) + 1;
  if (ahead < kWaypointSlots) s.waypointRoad[route][ahead] = "Arkansas county roads";
  for (std::size_t w = kDetourFirstWaypoint; w < kWaypointSlots; ++w) {
    addToInt16(s.waypointMilepost[route][w], kDetourMiles);
  }
  addToInt16(s.routeMiles[route], kDetourMiles);
}

void rockSlide(Game& game) {
  if (skipped(game)) return;
  GameState& s = game.state;
  Console& c = game.console;
  float hours = std::floor(6.0f * game.nextDraw());
  printLineIn(c, 11, "A rock slide has blocked the Alleghany Tunnel entrance.");
  c.setColors(12);
  c.printLine({"     The Highway Department will have it cleared in", hours, "hours."});
  addToInt16(s.hoursElapsed, hours);
  pause(game, 2);

  if (s.cargoType == 1) {
    // The refrigeration unit runs on the truck's diesel while the truck stands.
    s.fuel -= 7.0f * hours;
    if (s.fuel <= 1.0f) {
      outOfFuelWhileWaiting(game);
      hours = 0;  // the wait for the barrel gains no sleep
    }
  }

  const float sleep = hours > 1.0f ? std::floor(0.5f * hours + 0.5f) : 0.0f;
  if (sleep > 0.0f) {
    s.hoursAwake = toInt16(static_cast<float>(s.hoursAwake) * 0.5f);
    addToInt16(s.hoursSlept, sleep);
  }
  c.setColors(7);
  c.printLine({"     While waiting, you got", sleep, "hours of sleep"});
  showClock(game);
}

void reeferFailure(Game& game) {
  GameState& s = game.state;
  // Only a load of oranges has a refrigeration unit; for the others not even the chance is drawn.
  if (s.cargoType != 1) return;
  if (skipped(game)) return;
  Console& c = game.console;
  printLineIn(c, 14, "The trailer refrigeration unit has failed endangering the cargo.");
  printLineIn(c, 15, "     Repairs take 2 hours and cost $100.00.");
  c.setColors(7);
  addToInt16(s.cargoDamage, std::floor(5.0f * game.nextDraw()));
  addToInt16(s.hoursElapsed, 2);
  addToInt16(s.hoursAwake, 2);
  s.expenses += 100;
  showClock(game);
  pause(game, 2);
}

void outOfFuelWhileWaiting(Game& game) {
  printLineIn(game.console, 15, "     You ran out of gas while waiting");
  game.console.setColors(7);
  deliverDiesel(game);
}

}  // namespace haulaby
