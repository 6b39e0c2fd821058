/*
 * Returns the game record to its starting values: resetAll wipes it, and initialiseTrip fills in a
 * trip's figures and draws its clock line.
 */
#include "game/trip_start.hpp"

#include "console/note_table.hpp"
#include "game/clock_line.hpp"

namespace haulaby {

void resetAll(Game& game) {
  game.state = GameState{};
  game.console.speaker().reset();
}

void resetForAnotherTrip(Game& game) {
  // Copied out first, because resetAll replaces the whole state, these totals included.
  const float tripsMade = game.state.tripsMade;
  const float totalProfit = game.state.totalProfit;
  resetAll(game);
  game.state.tripsMade = tripsMade;
  game.state.totalProfit = totalProfit;
}

void restartTrip(Game& game) {
  game.console.setColors(7, 0, 2);
  // The marker lives outside the state, so the 1 that initialiseTrip stores survives resetAll.
  game.state.isRestart = game.restartMarker;
  game.state.noteFrequency = buildNoteTable();
}

void initialiseTrip(Game& game) {
  GameState& s = game.state;
  game.restartMarker = 1;
  s.moneyFormatWhole = "$#,###";
  s.moneyFormatCents = "$#,###.##";
  // The empty entry at 0 puts "first" at index 1 and "fourth" at index 4.
  s.ordinalWord = {"", "first", "second", "third", "fourth"};
  s.dayName = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  s.exhaustedCount = 0;
  s.offenseColor = 11;
  s.expenses = 190;  // the fill-up the departure screen reports as paid
  s.odometer = 0;
  s.speedLimit = 55;
  s.speedLimitColor = 15;
  s.hoursAwake = 3;
  s.hoursSlept = 7;
  s.hoursElapsed = 0;
  game.console.clearScreen();
  showClock(game);
}

}  // namespace haulaby
