/*
 * Runs the cargo screen and sets the game state up for a trip. The answers for cargo and weight
 * are stored first, then the tune and route tables are copied in and the truck gets its starting
 * values. Code that reads the route lengths has to run after this.
 */
#include "trip/trucking_terminal.hpp"

#include "console/int16.hpp"
#include "console/tunes.hpp"
#include "trip/route_table.hpp"

namespace haulaby {

namespace {

void showCargoMenu(Console& c) {
  static constexpr const char* kChoices[] = {
      "--oranges  (highest profit if they don't spoil)",
      "--freight forwarding  (penalty for late delivery)",
      "--U.S. Mail  (lowest rate, but no hurry to arrive)",
  };
  const char* digits[] = {"1", "2", "3"};
  // The first digit takes its color from the caller, which has set 15; each pass puts 15 back for
  // the next digit.
  for (int i = 0; i < 3; ++i) {
    c.printOn({tab(5), digits[i]});
    c.setColors(7);
    c.printLine({kChoices[i]});
    c.setColors(15);
  }
}

std::int16_t askCargoType(Game& game) {
  Console& c = game.console;
  printColored(c, {{7, "Which type of cargo do you want ("}, {15, "1"}, {7, ", "}, {15, "2"}, {7, ", or "},
                   {15, "3"}, {7, ")?"}});
  const std::string key = waitForKeyIn(game, "123");
  // The key is one of '1' to '3', so subtracting '0' gives the number: '2' becomes 2.
  const auto cargo = static_cast<std::int16_t>(key.front() - '0');
  c.printLine({cargo});
  return cargo;
}

void loadArrivalTune(GameState& s) {
  // The state's tune slots count from 1, the source rows from 0. A row's first value is an index
  // into noteFrequency, which must be filled beforehand.
  for (std::size_t i = 1; i <= kArrivalTune.size(); ++i) {
    const TuneRow& row = kArrivalTune[i - 1];
    s.tuneFrequency[i] = static_cast<float>(s.noteFrequency.at(static_cast<std::size_t>(toInt16(row.first))));
    s.tuneDuration[i] = row.second;
  }
}

}  // namespace

void chooseCargoAndLoad(Game& game) {
  Console& c = game.console;
  GameState& s = game.state;

  c.moveCursor(3, 1);
  c.setColors(7);
  c.printLine({"You are at the Los Angeles trucking terminal."});
  c.printLine({"Three types of cargo are available:"});
  c.setColors(15);
  c.printLine();
  showCargoMenu(c);
  // The 15 left by the menu is still in force: the due date stands out in bright white.
  c.printLine();
  c.printLine({"The cargo is due in New York by 4 PM on Thursday."});
  c.printLine();

  s.cargoType = askCargoType(game);

  // Type-ahead is kept here: a weight typed during the cargo question counts.
  for (;;) {
    s.loadPounds = c.inputReal("How many pounds will you carry (40,000 is the legal limit)");
    // Exactly 25000 is enough. There is no upper bound here; the trailer's limit is applied after
    // loading.
    if (s.loadPounds >= 25000) break;
    c.printLine({"You can't make a living on half a load."});
  }

  c.printLine();
  c.printLine({tab(5), "They are loading your truck now."});

  c.discardTypeAhead();
  loadArrivalTune(s);
  loadRouteTable(s);

  s.tireWear = 10;
  s.fuelGauge = 190;
  s.fuel = 190;
  s.nextWaypoint = 1;
  s.spareTires = 1;
  s.speedLimit = 55;
  s.speedLimitColor = 15;
  s.tripsMade = s.tripsMade + 1;

  // 60000 becomes 50000, while 45000 stays as typed although it is over the legal limit named in
  // the question.
  if (s.loadPounds > 50000) {
    s.loadPounds = 50000;
    c.printLine({"50,000 pounds of cargo has filled your trailer!"});
    pause(game, 2);
  }

  addToInt16(s.hoursElapsed, 1);
}

}  // namespace haulaby
