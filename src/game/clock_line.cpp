#include "game/clock_line.hpp"

namespace haulaby {

void showClock(Game& game) {
  GameState& s = game.state;
  // The trip starts on Monday at 8 AM, so hour 0 of the count is hour 8 of the day.
  const int total = s.hoursElapsed + 8;
  const int days = total / 24;
  const int hour24 = total - 24 * days;
  s.dayIndex = static_cast<std::int16_t>(days % 7);

  s.clockSuffix = "AM";
  s.clockHour = static_cast<std::int16_t>(hour24);
  if (hour24 == 12) {
    s.clockSuffix = "Noon";
  } else if (hour24 > 12) {
    s.clockHour = static_cast<std::int16_t>(hour24 - 12);
    s.clockSuffix = "PM";
  } else if (hour24 == 0) {
    s.clockHour = 12;
    s.clockSuffix = "Midnight";
  }

  Console& c = game.console;
  c.setColors(7);
  c.moveCursor(1, 14);
  c.printOn({"Day: "});
  c.setColors(15);
  c.printOn({s.dayName[static_cast<std::size_t>(s.dayIndex)]});
  c.setColors(7);
  c.printOn({tab(37), "Time: "});
  c.setColors(15);
  // The blanks after the word wipe the tail of a longer reading ("12 Midnight") when redrawn in place.
  c.printLine({s.clockHour, s.clockSuffix, "       "});
  c.setColors(7);
}

}  // namespace haulaby
