/*
 * Stages the end of a trip by crash and asks about another game. showCrash clears the screen,
 * plays the tones, flashes the title and only then lets tellCause choose an explanation. That
 * choice reads the fatigue, weather and speed the leg was driven with, so those fields must still
 * be untouched when it runs.
 */
#include "road/crash.hpp"

#include "console/audio_out.hpp"
#include "console/int16.hpp"

namespace haulaby {

namespace {

void crashSound(Console& c) {
  for (int i = 0; i < 5; ++i) {
    c.playTone(1020, 4);
    c.playTone(2000, 1);
    c.playTone(300, 2);
    c.playTone(kRestFrequency, 1);
  }
}

void flashCrash(Console& c) {
  for (int pass = 0; pass < 5; ++pass) {
    for (int k = 1; k <= 5; ++k) {
      c.busyPause(30);
      // Cycles through colours 10 to 14 on the same spot, so the text seems to flash without being
      // erased.
      c.setColors(k + 9);
      c.moveCursor(12, 36);
      c.printOn({"C R A S H !!"});
      c.busyPause(30);
    }
  }
}

// The first cause that holds is told: the driver's condition, then the weather, then the speed.
void tellCause(Game& game) {
  const GameState& s = game.state;
  Console& c = game.console;
  // At fatigue 25 sleep is blamed only below 65: 64 ends here, while 65 goes on to the weather
  // tests.
  if (s.fatigueFactor == 100 || (s.fatigueFactor == 25 && s.speed < 65)) {
    printLineIn(c, 11, "                         You fell asleep at the wheel.");
  } else if (s.weatherFactor == 50) {
    printLineIn(c, 15, "               You drove off the road into a snow filled ditch.");
  } else if (s.weatherFactor == 10) {
    printLineIn(c, 14, "                 You rear-ended a pick-up with no tail lights.");
  } else if (s.speed > 65) {
    printLineIn(c, 10, "                                 Speed kills !");
  } else if (s.weatherFactor > 2) {
    printLineIn(c, 9, "               You hit a slick spot and skidded off the road.");
  } else {
    printLineIn(c, 13, "                          A drunk driver rammed your rig.");
    printLineIn(c, 15, "                                   Tough luck !");
  }
}

}  // namespace

void showCrash(Game& game) {
  const GameState& s = game.state;
  Console& c = game.console;
  c.setColors(7, 0, 14);
  c.clearScreen();
  crashSound(c);
  flashCrash(c);
  c.setColors(7);
  c.printLine();
  c.printLine();

  tellCause(game);
  c.setColors(7);
  c.printLine();
  pause(game, 2);
  c.printLine();

  // driveLeg reports a crash before it advances the odometer, so the miles of the fatal leg still
  // count as left to go.
  const std::int16_t milesLeft = toInt16(s.routeMiles[static_cast<std::size_t>(s.route)] - s.odometer);
  c.printLine({"                     You only had ", milesLeft, " miles to go!"});
  c.printLine();
  c.printLine({"                          You lose your truck & profits."});
  c.printLine();
}

bool askStartOver(Game& game) {
  game.console.printLine();
  return askYesNo(game, "Do you want to start over (", ")?");
}

}  // namespace haulaby
