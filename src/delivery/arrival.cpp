/*
 * Plays the arrival scene and works out what the trip earned, all on the shared game state and
 * console. The warehouse wait has to come before the sums, because it can move hoursElapsed on to
 * the next 8 AM, and the trip length, truck payment, orange bonus and lateness penalty are all
 * read from that later clock. The truck payment is then added to the expenses, and the cargo type
 * picks the payment routine that leaves tripProfit for the accounts.
 */
#include "delivery/arrival.hpp"

#include <cstdint>

#include "console/int16.hpp"
#include "console/tune_player.hpp"
#include "game/clock_line.hpp"

namespace haulaby {

namespace {

void flashBanner(Console& c) {
  for (int pass = 1; pass <= 5; ++pass) {
    for (int k = 1; k <= 5; ++k) {
      c.busyPause(50);
      c.setColors(k + 9);
      c.moveCursor(12, 37);
      c.printLine({"WELCOME"});
      c.moveCursor(13, 39);
      c.printLine({"TO"});
      c.moveCursor(14, 36);
      c.printLine({"NEW YORK!"});
      c.busyPause(50);
    }
  }
}

// Hours since the last 8 AM on the trip's clock (10 is 6 PM, 21 is 5 AM).
int hoursSinceEightAm(std::int16_t hoursElapsed) { return hoursElapsed - 24 * (hoursElapsed / 24); }

// From 6 PM to 5 AM the load waits for 8 AM of the next morning.
void keepWarehouseHours(Game& game) {
  Console& c = game.console;
  GameState& s = game.state;
  const int hour = hoursSinceEightAm(s.hoursElapsed);
  if (hour < 10 || hour > 21) return;
  c.setColors(14);
  c.printLine({"The warehouse is closed for the night.  Come back tomorrow."});
  c.setColors(7);
  // Brings the clock to a multiple of 24: an arrival at 82 hours is hour 10, so 14 are added and
  // it becomes 96.
  addToInt16(s.hoursElapsed, 24 - hour);
  pause(game, 2);
  showClock(game);
  c.moveCursor(6, 1);
}

void payForOranges(Game& game, std::int16_t days) {
  Console& c = game.console;
  GameState& s = game.state;
  // Oranges on the road beyond four days rot a little more at the dock; the draw is made on every trip.
  const int extraDamage = (days - 4) * static_cast<int>(3 * game.nextDraw());
  // With a draw in [0, 1) the cast gives 0, 1 or 2, so a six-day trip adds 0, 2 or 4 points. Up to
  // four days the product is zero or negative and is ignored.
  if (extraDamage > 0) addToInt16(s.cargoDamage, extraDamage);

  c.setColors(11);
  if (s.cargoDamage > 6) {
    c.printLine({"Your oranges have spoiled.  Haul them to the dump!"});
    s.tripProfit = -50;
    c.setColors(7);
    return;
  }
  c.printLine({"Collect six-and-a-half cents per pound for good oranges."});
  // For 40,000 pounds at 70 hours, which is two whole days, this gives 10 * 2 * 40,000 * 0.0025 =
  // $2,000.
  float bonus = static_cast<float>((80 - s.hoursElapsed) * (4 - days)) * s.loadPounds * 0.0025f;
  c.setColors(14);
  if (s.hoursElapsed < 80) {
    c.printLine({"     Since the oranges are early, you recieved a bonus of :$", bonus});
  } else {
    // Late trips can make both factors negative: 120 hours is five days, and -40 times -1 would
    // give a positive bonus without this reset.
    bonus = 0;
  }
  c.setColors(7);
  s.tripProfit = 0.065f * s.loadPounds + bonus;
  c.printLine({picture("     Total for the load: $##,###.##", s.tripProfit)});
  if (s.cargoDamage >= 1) {
    c.printLine({picture("     Part of the load is damaged.  Subtract ##%.", toInt16(5 * s.cargoDamage))});
    // Each damage point takes a twentieth: 2 points on $4,600 leave $4,140. The spoilage test
    // above limits this to 6 points, or 30 percent.
    s.tripProfit = s.tripProfit - static_cast<float>(s.cargoDamage) * s.tripProfit / 20;
    c.printLine({picture("     Net payment is $#,###.##.", s.tripProfit)});
  }
}

void payForFreight(Game& game) {
  Console& c = game.console;
  GameState& s = game.state;
  c.setColors(13);
  s.tripProfit = 0.05f * s.loadPounds;
  c.printLine({"Collect five cents a pound for freight."});
  c.printLine({picture("     Total for load = $#,###.##", s.tripProfit)});
  c.setColors(7);
  // 95 is Friday 7 AM, fifteen hours past the deadline. The 10 stays for the accounts that follow.
  if (s.hoursElapsed >= 95) {
    c.setColors(10);
    c.printLine({"     You're late!!  Subtract ten percent penalty."});
    // The hours include the warehouse wait, so an arrival at 82 hours counts as 96 and $2,000
    // shrinks to $1,800.
    s.tripProfit = s.tripProfit * 0.9f;
  }
}

void payForMail(Game& game) {
  Console& c = game.console;
  GameState& s = game.state;
  c.setColors(11);
  c.printLine({"Postmaster pays 4.75 cents per pound on delivery."});
  c.setColors(7);
  s.tripProfit = 0.0475f * s.loadPounds;
  s.cargoDamage = 0;
}

}  // namespace

void arriveInNewYork(Game& game) {
  Console& c = game.console;
  GameState& s = game.state;

  c.discardTypeAhead();
  c.setColors(7, 2, 1);
  c.clearScreen();
  flashBanner(c);

  // The tune must not queue behind a truck stop's alarm, and each note waits for the one before.
  c.playTone(99, 0);
  c.playMusic("MF");
  playArrivalTune(c.speaker(), s.tuneFrequency, s.tuneDuration);

  c.setColors(7);
  pause(game, 1);
  c.clearScreen();
  c.setColors(7, 0, 1);
  c.clearScreen();
  showClock(game);
  c.moveCursor(5, 1);

  keepWarehouseHours(game);

  c.printLine();
  const auto days = static_cast<std::int16_t>(s.hoursElapsed / 24);
  const auto hours = static_cast<std::int16_t>(s.hoursElapsed - 24 * days);
  c.setColors(11);
  c.printOn({"You completed the trip in", days, "days"});
  if (hours > 1) {
    c.printLine({" &", hours, "hours."});
  } else {
    c.printLine({"."});
  }

  c.setColors(7);
  c.printLine({picture("     Trip expenses totaled $#,###.##", s.expenses)});
  // The day in progress is charged in full: 70 hours is two whole days, so the payment is 170 + 85
  // = $255. The expenses printed just above do not include it yet.
  const float truckPayment = 85.0f * static_cast<float>(days) + 85.0f;
  c.printLine({picture("     Truck payment, insurance and taxes cost $#,###", truckPayment)});
  s.expenses = s.expenses + truckPayment;
  c.printLine();

  switch (s.cargoType) {
    case 1:
      payForOranges(game, days);
      break;
    case 2:
      payForFreight(game);
      break;
    case 3:
      payForMail(game);
      break;
    default:
      break;
  }
}

}  // namespace haulaby
