#include "road/drive_trip.hpp"

#include <cmath>
#include <optional>

#include "console/int16.hpp"
#include "road/blockages.hpp"
#include "road/dashboard.hpp"
#include "road/driver_condition.hpp"
#include "road/flat_tire.hpp"
#include "road/fuel.hpp"
#include "road/highway_patrol.hpp"
#include "road/truck_stop.hpp"
#include "road/waypoints.hpp"
#include "road/weather.hpp"

namespace haulaby {

namespace {

// Certain from a risk of ten million up: speed squared times the fatigue and weather factors.
constexpr float kCrashScale = 10000000.0f;
constexpr std::int16_t kExhaustedLegsToCrash = 6;

// What the dashboard's waypoint test and its passages led to.
enum class Passage { Clear, Redraw, Arrived, Jailed };

Passage passDueWaypoint(Game& game) {
  const GameState& s = game.state;
  const auto route = static_cast<std::size_t>(s.route);
  if (s.waypointMilepost[route][static_cast<std::size_t>(s.nextWaypoint)] > s.milesDriven) return Passage::Clear;
  switch (passWaypoint(game)) {
    case WaypointOutcome::Continue: return Passage::Redraw;
    case WaypointOutcome::Arrived: return Passage::Arrived;
    case WaypointOutcome::Jailed: return Passage::Jailed;
  }
  return Passage::Redraw;
}

void showRoadAndConditions(Game& game) {
  GameState& s = game.state;
  Console& c = game.console;
  const auto route = static_cast<std::size_t>(s.route);
  c.printLine({"Cruising on ", s.waypointRoad[route][static_cast<std::size_t>(s.nextWaypoint)], "."});

  updateDriverCondition(game);
  c.setColors(7);
  c.printOn({"You are feeling: "});
  c.setColors(s.feelingColor);
  c.printLine({s.feelingText});
  c.setColors(7);

  updateWeather(game);
  c.printOn({"Current weather: "});
  c.setColors(s.weatherColor);
  c.printLine({s.weatherText});
  c.setColors(7);
}

// The truck stop is offered from the fourth drawing after the last visit. Returns true when a visit
// took place, so that the dashboard is drawn afresh.
bool offerTruckStop(Game& game) {
  GameState& s = game.state;
  addToInt16(s.legsSinceStop, 1);
  const std::int16_t legsSinceStopCopy = s.legsSinceStop;
  if (s.legsSinceStop > 3) visitTruckStop(game);
  return legsSinceStopCopy > 3 && s.stopOffered != 1;
}

void askSpeed(Game& game) {
  GameState& s = game.state;
  Console& c = game.console;
  for (;;) {
    c.discardTypeAhead();
    s.speed = c.inputInteger("How fast do you wish to go (20-100)");
    s.stopOffered = 0;
    if (s.speed >= 20) break;
    // The question is asked again right after the message, on the same line.
    c.printLine();
    c.printOn({"You have to go at least 20 --"});
  }
  // The old rig tops out at half again the posted limit; the 100 of the prompt is never reached.
  const auto cap = static_cast<std::int16_t>(std::floor(1.5f * static_cast<float>(s.speedLimit)));
  if (s.speed > cap) {
    c.printLine();
    s.speed = cap;
  }
  if (s.speed == cap) {
    c.setColors(14);
    c.printLine({"You can only get that old rig to go ", s.speed, " MPH on this road."});
    c.setColors(7);
  }
}

// The leg's advance after the checks. Returns the trip's end, or nothing when the trip goes on.
std::optional<TripEnd> driveLeg(Game& game) {
  GameState& s = game.state;
  const float speed = static_cast<float>(s.speed);
  const float crashRisk = speed * speed * static_cast<float>(s.fatigueFactor) * static_cast<float>(s.weatherFactor);
  s.policeStopped = 0;
  const bool crashDrawStrikes = game.nextDraw() * kCrashScale < crashRisk;
  if (crashDrawStrikes || s.exhaustedCount > kExhaustedLegsToCrash) return TripEnd::Crashed;

  const float flatRisk = std::sqrt(static_cast<float>(s.odometer) + 100.0f) * s.tireWear;
  const int zoneDraw = static_cast<int>(std::floor(game.nextDraw() * 200.0f)) + 1;
  if (static_cast<float>(s.routeFactor) * game.nextDraw() * 25000.0f < flatRisk) blowTire(game);
  if (s.speedLimit - s.routeFactor + 10 < s.speed && patrolPursuit(game)) return TripEnd::Jailed;

  addToInt16(s.hoursElapsed, 1);
  addToInt16(s.hoursAwake, 1);

  if (zoneDraw == 41 || zoneDraw == 42) {
    s.speedLimit = 40;
    s.speedLimitColor = 31;
  } else {
    // Only the short limits (the 40-MPH zone, construction) end with the leg; the detour's 45 stays.
    s.speedLimitColor = 15;
    if (s.speedLimit <= 40) s.speedLimit = 55;
  }

  // The rig makes 4.5 miles a gallon at 55 MPH, 0.2 less for every MPH off it, never less than 2.
  float speedDeviation = std::fabs(55.0f - static_cast<float>(s.speed));
  if (speedDeviation > 12.0f) speedDeviation = 12.5f;
  const float fuelUsed = static_cast<float>(s.speed) / (4.5f - 0.2f * speedDeviation);
  s.fuel -= fuelUsed;
  if (s.fuel < 0.0f) runOutOfFuel(game, speedDeviation, fuelUsed);
  s.fuelGauge = std::floor(s.fuel + 10.0f * game.nextDraw() - 4.0f);

  addToInt16(s.odometer, s.speed);
  s.milesDriven = s.odometer;
  const std::int16_t routeMiles = s.routeMiles[static_cast<std::size_t>(s.route)];
  s.milesToGo = toInt16(routeMiles - s.milesDriven);
  if (routeMiles < s.milesDriven) return TripEnd::Arrived;

  pause(game, 2);
  return std::nullopt;
}

}  // namespace

TripEnd driveTrip(Game& game) {
  for (;;) {
    drawDashboard(game);
    switch (passDueWaypoint(game)) {
      case Passage::Clear: break;
      case Passage::Redraw: continue;
      case Passage::Arrived: return TripEnd::Arrived;
      case Passage::Jailed: return TripEnd::Jailed;
    }
    showRoadAndConditions(game);
    if (offerTruckStop(game)) continue;
    askSpeed(game);

    checkFallenTree(game);
    if (checkTransmission(game)) return TripEnd::TransmissionBroken;
    checkCarAccident(game);

    if (const auto end = driveLeg(game)) return *end;
  }
}

}  // namespace haulaby
