#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/note_table.hpp"

namespace haulaby {

inline constexpr int kRoutes = 3;
inline constexpr int kWaypointSlots = 26;  // waypoints 1..25; index 0 holds nothing

// The one record of the game's state: every value that lives longer than one step of one screen.
// Zeroed means every number 0 and every string empty; the resets zero it rather than undo changes.
struct GameState {
  // Run-wide.
  std::int16_t isRestart = 0;
  std::int16_t instructionsAsked = 0;
  float tripsMade = 0;
  float totalProfit = 0;

  // Trip and route.
  std::int16_t cargoType = 0;  // 1 oranges, 2 freight forwarding, 3 U.S. Mail
  float loadPounds = 0;
  std::int16_t route = 0;  // 0 middle, 1 northern, 2 southern
  std::int16_t routeFactor = 0;
  std::int16_t nextWaypoint = 0;
  float waypointCodeNow = 0;
  std::int16_t odometer = 0;
  std::int16_t milesDriven = 0;
  std::int16_t milesToGo = 0;

  // Truck.
  float fuel = 0;
  float fuelGauge = 0;
  float tireWear = 0;
  float spareTires = 0;
  std::int16_t speed = 0;
  std::int16_t speedLimit = 0;
  std::int16_t speedLimitColor = 0;

  // Time and driver.
  std::int16_t hoursElapsed = 0;
  std::int16_t hoursAwake = 0;
  std::int16_t hoursSlept = 0;
  std::int16_t exhaustedCount = 0;
  std::int16_t fatigueFactor = 0;
  std::string feelingText;
  std::int16_t feelingColor = 0;
  std::int16_t weatherFactor = 0;
  std::string weatherText;
  std::int16_t weatherColor = 0;
  std::int16_t clockHour = 0;
  std::string clockSuffix;

  // Stops, police and money.
  std::int16_t legsSinceStop = 0;
  std::int16_t stopOffered = 0;
  std::int16_t buyingAtTruckStop = 0;
  std::int16_t offenseCount = 0;
  std::int16_t offenseColor = 0;
  std::int16_t policeStopped = 0;
  float expenses = 0;
  float tripProfit = 0;
  std::int16_t cargoDamage = 0;

  // Fields of single screens.
  std::string againSuffix;
  float titleTuneChoice = 0;
  std::int16_t titleDelayDraw = 0;
  float randomDraw = 0;
  std::int16_t seedCandidate = 0;
  std::string keyPressed;
  std::string keyAnswer;
  float pauseSeconds = 0;
  std::int16_t dayIndex = 0;
  std::int16_t dieselCents = 0;
  std::int16_t fuelAfterRest = 0;
  std::string tireSide;

  // Tables.
  std::array<std::string, 7> dayName{};
  std::array<std::string, 5> ordinalWord{};
  std::string moneyFormatWhole;
  std::string moneyFormatCents;
  NoteTable noteFrequency{};
  std::array<float, 83> tuneFrequency{};
  std::array<float, 83> tuneDuration{};

  // The route table of the trip (loaded from the built-in rows at every loading).
  std::array<std::int16_t, kRoutes> routeMiles{};
  std::array<std::array<std::int16_t, kWaypointSlots>, kRoutes> waypointMilepost{};
  std::array<std::array<std::string, kWaypointSlots>, kRoutes> waypointPlace{};
  std::array<std::array<std::string, kWaypointSlots>, kRoutes> waypointRoad{};
  std::array<std::array<float, kWaypointSlots>, kRoutes> waypointCode{};
};

}  // namespace haulaby
