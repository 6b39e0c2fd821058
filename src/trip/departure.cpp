#include "trip/departure.hpp"

#include "road/clock_line.hpp"
#include "trip/tire_purchase.hpp"

namespace haulaby {

namespace {

// Prints pieces alternating between colour 7 and colour 15, starting with 7; the line stays open.
void printHighlighted(Console& c, std::initializer_list<const char*> pieces) {
  bool bright = false;
  for (const char* piece : pieces) {
    c.setColors(bright ? 15 : 7);
    c.printOn({piece});
    bright = !bright;
  }
  c.setColors(7);
}

void offerTires(Game& game) {
  Console& c = game.console;
  for (;;) {
    if (!askYesNo(game, "Two of your tires are worn.  Do you want replacements (", ")?")) return;
    c.printLine();
    c.printLine({"A new tire costs $200.00.  A retread costs $100.00."});
    if (buyTires(game, 200, 100) == TirePurchase::Bought) return;
  }
}

struct RouteChoice {
  std::int16_t route;
  std::int16_t routeFactor;
};

RouteChoice routeFor(char key) {
  switch (key) {
    case 'n':
    case 'N':
      return {1, 4};
    case 'm':
    case 'M':
      return {0, 2};
    default:
      return {2, 1};
  }
}

}  // namespace

void prepareDeparture(Game& game) {
  Console& c = game.console;
  GameState& s = game.state;

  c.setColors(7, 0, 4);
  c.clearScreen();
  showClock(game);

  // The 190 dollars were charged when the trip was set up; this only reports them.
  c.moveCursor(3, 1);
  printHighlighted(c, {"You paid ", "$190.00", " for a nearly full tank of diesel fuel."});
  c.printLine();
  c.printLine();

  offerTires(game);

  c.printLine();
  printHighlighted(c, {"You may choose the ", "n", "orthern, ", "m", "iddle or ", "s", "outhern route."});
  c.printLine();
  printHighlighted(c, {"     Which route do you choose (", "n", ", ", "m", " or ", "s", ")? "});
  const std::string key = waitForKeyIn(game, "nmsNMS");
  c.printLine({key});
  c.printLine();
  c.printLine();

  const RouteChoice choice = routeFor(key.front());
  s.route = choice.route;
  s.routeFactor = choice.routeFactor;
  s.milesToGo = s.routeMiles[static_cast<std::size_t>(s.route)];
}

}  // namespace haulaby
