/*
 * Runs the departure screen: it reports the fuel payment, offers tires until the player declines
 * or buys, then asks for a route and stores it in the game state. The route's length is read from
 * routeMiles, so the route table must be loaded first.
 */
#include "trip/departure.hpp"

#include "game/clock_line.hpp"
#include "trip/tire_purchase.hpp"

namespace haulaby {

namespace {

void offerTires(Game& game) {
  Console& c = game.console;
  for (;;) {
    if (!askYesNo(game, "Two of your tires are worn.  Do you want replacements (", ")?")) return;
    c.printLine();
    c.printLine({"A new tire costs $200.00.  A retread costs $100.00."});
    // An unclear purchase goes back to the yes/no question, where the player can still decline.
    if (buyTires(game, 200, 100) == TirePurchase::Bought) return;
  }
}

struct RouteChoice {
  std::int16_t route;
  std::int16_t routeFactor;
};

// Every key but n and m means the southern route; the caller lets only n, m and s through, in
// either case.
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
  printColored(c, {{7, "You paid "}, {15, "$190.00"}, {7, " for a nearly full tank of diesel fuel."}});
  c.printLine();
  c.printLine();

  offerTires(game);

  c.printLine();
  printColored(c, {{7, "You may choose the "}, {15, "n"}, {7, "orthern, "}, {15, "m"}, {7, "iddle or "},
                   {15, "s"}, {7, "outhern route."}});
  c.printLine();
  printColored(c, {{7, "     Which route do you choose ("}, {15, "n"}, {7, ", "}, {15, "m"}, {7, " or "},
                   {15, "s"}, {7, ")? "}});
  const std::string key = waitForKeyIn(game, "nmsNMS");
  c.printLine({key});
  c.printLine();
  c.printLine();

  const RouteChoice choice = routeFor(key.front());
  s.route = choice.route;
  s.routeFactor = choice.routeFactor;
  // For 'n' this is routeMiles[1], 2710 miles in the built-in data.
  s.milesToGo = s.routeMiles[static_cast<std::size_t>(s.route)];
}

}  // namespace haulaby
