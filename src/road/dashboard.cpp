#include "road/dashboard.hpp"

#include "game/clock_line.hpp"

namespace haulaby {

namespace {

// A label in colour 7 at a column, then its value in its own colour.
void gauge(Console& c, int row, int column, std::string_view label, PrintItem value, int color) {
  c.moveCursor(row, column);
  c.setColors(7);
  c.printOn({label});
  c.setColors(color);
  c.printOn({std::move(value)});
  c.setColors(7);
}

}  // namespace

void drawDashboard(Game& game) {
  const GameState& s = game.state;
  Console& c = game.console;
  c.clearScreen();
  c.setColors(7, 0, 1);
  showClock(game);

  gauge(c, 2, 1, "Approximate fuel:", s.fuelGauge, 15);
  gauge(c, 2, 36, "Speed: ", s.speed, 15);
  gauge(c, 2, 55, "Speed Limit: ", s.speedLimit, s.speedLimitColor);
  c.printLine();
  gauge(c, 3, 1, "        Odometer:", s.odometer, 15);
  gauge(c, 3, 30, "Miles to go: ", s.milesToGo, 15);
  c.printLine();
  c.printLine();
}

}  // namespace haulaby
