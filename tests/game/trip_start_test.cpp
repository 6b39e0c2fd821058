/*
 * Checks what survives each way of starting over: the reset between trips, the full reset, the
 * restart and the trip's initialisation. Each test first puts values into the state that a fresh
 * game would not have, then calls one function and compares. The restart marker lies in the game
 * beside the state, which is how it outlives resets that clear the state.
 */
#include "game/trip_start.hpp"

#include <gtest/gtest.h>

#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

TEST(Resets, AnotherTripKeepsOnlyTheTotals) {
  TestMachine m;
  m.game.state.tripsMade = 2;
  // This value is exact in single precision, so the comparison after the reset can ask for
  // equality.
  m.game.state.totalProfit = 1234.5f;
  m.game.state.hoursElapsed = 77;
  m.game.state.offenseCount = 3;
  // An entry inside the nested waypoint table is filled too, to show that the reset reaches table
  // contents and not just single counters.
  m.game.state.waypointPlace[2][11] = "Louisiana border";
  m.game.restartMarker = 1;
  resetForAnotherTrip(m.game);
  EXPECT_EQ(m.game.state.tripsMade, 2);
  EXPECT_EQ(m.game.state.totalProfit, 1234.5f);
  EXPECT_EQ(m.game.state.hoursElapsed, 0);
  EXPECT_EQ(m.game.state.offenseCount, 0);
  EXPECT_EQ(m.game.state.waypointPlace[2][11], "");
  EXPECT_EQ(m.game.restartMarker, 1);
}

TEST(Resets, FullResetKeepsNothingButTheMarker) {
  TestMachine m;
  m.game.state.tripsMade = 2;
  m.game.state.totalProfit = -5;
  m.game.restartMarker = 1;
  m.console.playMusic("mb");
  resetAll(m.game);
  EXPECT_EQ(m.game.state.tripsMade, 0);
  EXPECT_EQ(m.game.state.totalProfit, 0);
  EXPECT_EQ(m.game.restartMarker, 1);
  EXPECT_EQ(m.console.soundMode(), SoundMode::Foreground);
}

TEST(Resets, RestartTakesTheMarkerAndBuildsTheNoteTable) {
  TestMachine m;
  m.game.restartMarker = 1;
  // The marker is set on the game alone; isRestart in the state becomes 1 only because the restart
  // copies it over.
  restartTrip(m.game);
  EXPECT_EQ(m.game.state.isRestart, 1);
  EXPECT_EQ(m.game.state.noteFrequency[49], 441);
  EXPECT_EQ(m.console.screen().textColor(), 7);
  EXPECT_EQ(m.console.screen().paperColor(), 0);
  EXPECT_EQ(m.console.screen().borderColor(), 2);
}

TEST(TripInitialisation, SetsTheStartingValuesAndShowsMondayMorning) {
  TestMachine m;
  m.game.state.tripsMade = 1;
  // The expected 190 shows that expenses are set afresh; adding to the old amount would give 1189.
  // The one trip already made has to stay.
  m.game.state.expenses = 999;
  m.console.moveCursor(10, 5);
  m.console.printOn({"left over"});
  initialiseTrip(m.game);
  const GameState& s = m.game.state;
  EXPECT_EQ(m.game.restartMarker, 1);
  EXPECT_EQ(s.expenses, 190);
  EXPECT_EQ(s.offenseColor, 11);
  EXPECT_EQ(s.speedLimit, 55);
  EXPECT_EQ(s.speedLimitColor, 15);
  EXPECT_EQ(s.hoursAwake, 3);
  EXPECT_EQ(s.hoursSlept, 7);
  EXPECT_EQ(s.hoursElapsed, 0);
  EXPECT_EQ(s.tripsMade, 1);
  EXPECT_EQ(s.dayName[6], "Sunday");
  EXPECT_EQ(s.ordinalWord[4], "fourth");
  EXPECT_EQ(s.moneyFormatCents, "$#,###.##");
  EXPECT_EQ(m.row(1), "             Day: Monday            Time:  8 AM");
  EXPECT_EQ(m.row(10), "");
}

}  // namespace
}  // namespace haulaby
