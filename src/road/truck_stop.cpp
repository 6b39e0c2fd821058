#include "road/truck_stop.hpp"

#include <cmath>

#include "console/int16.hpp"
#include "game/clock_line.hpp"
#include "road/fuel.hpp"
#include "trip/tire_purchase.hpp"

namespace haulaby {

namespace {

constexpr const char* kAlarmClock = "mbn50n0n50n0n50n0n50n0n50n0n50n0n50n0n50n0n50n0n50";

// A question of the visit whose key is then written and the line ended.
bool askAndEcho(Game& game, std::string_view text, std::string_view closing) {
  const bool yes = askYesNo(game, text, closing);
  game.console.printLine({game.state.keyAnswer});
  return yes;
}

// The hour of day (0..23) that the clock line would show now.
int clockHour24(const GameState& s) { return ((s.hoursElapsed + 8) % 24 + 24) % 24; }

bool isDaytime(int hour24) { return hour24 >= 6 && hour24 <= 19; }

// Real sleep of a rest of `hours` begun at `hour24`: daytime noise costs about half of it.
float realSleep(float hours, int hour24) {
  return isDaytime(hour24) ? std::floor(0.5f * hours + 0.6f) : hours;
}

// Whether adding `hours` to a 16-bit hour count keeps it within range once rounded.
bool fitsHourCount(std::int16_t count, float hours) { return static_cast<float>(count) + hours < 32767.5f; }

// The rest question. The clock and the sleep had are 16-bit counts: an answer that would carry
// either past 32,767 is refused and the question asked again, instead of wrapping or capping.
float askHoursOfRest(Game& game) {
  const GameState& s = game.state;
  for (;;) {
    game.console.discardTypeAhead();
    const float hours = game.console.inputReal("     How many hours of rest");
    if (hours < 1) return hours;  // no time passes
    if (fitsHourCount(s.hoursElapsed, hours) && fitsHourCount(s.hoursSlept, realSleep(hours, clockHour24(s))))
      return hours;
  }
}

float dieselCost(const GameState& s, float gallons) { return static_cast<float>(s.dieselCents) * gallons / 100; }

// The fuel purchase, from the price line to the spill test.
void sellDiesel(Game& game) {
  GameState& s = game.state;
  Console& c = game.console;
  c.printLine({picture("Diesel fuel costs $#.## per gallon.", static_cast<float>(s.dieselCents) / 100)});
  float gallons = 0;
  for (;;) {
    c.discardTypeAhead();
    gallons = c.inputReal("     How many gallons do you want");
    // An answer near the top of the real range would make the bill infinite, which no money
    // picture can print: it is asked again. Every amount the bill can hold is sold as asked.
    if (gallons <= 0 || std::isfinite(s.expenses + dieselCost(s, gallons))) break;
  }
  // The hour booked for the visit after a rest is given back, so buying more after a rest costs no time.
  if (s.fuelAfterRest == 1) {
    addToInt16(s.hoursAwake, -1);
    addToInt16(s.hoursElapsed, -1);
  }
  s.fuelAfterRest = 0;
  if (gallons > 0) {
    const float cost = dieselCost(s, gallons);
    c.printLine({picture("Pay $###.##", cost)});
    s.expenses += cost;
    s.fuelGauge += gallons;
    s.fuel += gallons;
  }
  c.printLine({"So far, you have spent ", picture(s.moneyFormatCents, s.expenses)});
  // The tank holds 200 gallons, but the spill only comes above 201.
  if (s.fuel > 201) {
    c.printLine({"Your tank only holds 200 gallons --", std::floor(s.fuel - 200), " gallons spilled !!"});
    s.fuel = 200;
    s.fuelGauge = 200;
  }
}

// Tires are offered only when no spare is left; the quoted prices hold through a misunderstood order.
void offerTire(Game& game) {
  GameState& s = game.state;
  if (s.spareTires > 0) return;
  const float newTirePrice = 200 + std::floor(50 * game.nextDraw());
  const float retreadPrice = 100 + std::floor(70 * game.nextDraw());
  s.buyingAtTruckStop = 1;
  game.console.printLine(
      {picture("A new tire costs $###.##.     A retread costs $###.##.", newTirePrice, retreadPrice)});
  for (;;) {
    if (!askYesNo(game, "     Do you want to buy a tire (", ")?")) return;
    game.console.printLine({s.keyAnswer});
    if (buyTires(game, newTirePrice, retreadPrice) == TirePurchase::Bought) return;
  }
}

}  // namespace

void visitTruckStop(Game& game) {
  GameState& s = game.state;
  Console& c = game.console;

  c.printLine();
  s.stopOffered = 1;
  if (!askAndEcho(game, "Truck stop ahead.  Do you want to stop (", ")? ")) {
    addToInt16(s.hoursAwake, 1);
    return;
  }
  s.dieselCents = toInt16(85 + std::floor(35 * game.nextDraw()));

  for (;;) {
    sellDiesel(game);
    offerTire(game);

    addToInt16(s.hoursElapsed, 1);
    s.legsSinceStop = 0;
    s.stopOffered = 0;
    s.buyingAtTruckStop = 0;

    c.printLine();
    if (!askAndEcho(game, "Do you want to get some sleep (", ")? ")) {
      c.clearScreen();
      c.moveCursor(5, 1);
      return;
    }
    const float hours = askHoursOfRest(game);
    s.exhaustedCount = (s.exhaustedCount > 3 && hours < 5) ? 1 : 0;
    // Whatever the answer, the next gallons prompt (here or at a later stop) takes the hour back.
    s.fuelAfterRest = 1;
    if (hours < 1) return;

    const int restBegins = clockHour24(s);
    addToInt16(s.hoursElapsed, hours);
    pause(game, 4);

    if (s.cargoType == 1) {
      // The reefer unit of an orange load keeps running on the truck's diesel while the driver sleeps.
      s.fuel -= 7 * hours;
      s.fuelGauge -= 7 * hours;
      if (s.fuel < 0) {
        s.fuel = 0;
        s.fuelGauge = 0;
        reeferIdleDamage(game);
      }
    }

    c.printLine();
    const float sleep = realSleep(hours, restBegins);
    if (isDaytime(restBegins))
      c.printLine({"Thanks to the daytime noise, you got only", sleep, "hours real sleep."});
    pause(game, 6);
    addToInt16(s.hoursSlept, sleep);
    s.hoursAwake = sleep > 3 ? std::int16_t{0} : toInt16(static_cast<float>(s.hoursAwake) * 0.5f);

    // The alarm rings in background mode, so the new screen shows while it sounds.
    c.playMusic(kAlarmClock);
    s.stopOffered = 0;
    c.clearScreen();
    showClock(game);
    c.moveCursor(5, 1);
    c.printLine({"Time to hit the road again."});

    if (s.cargoType != 1) {
      pause(game, 5);
      return;
    }
    c.printLine({"You now have", std::floor(s.fuel), "gallons of fuel."});
    if (!askAndEcho(game, "Do you want to buy more (", ")? ")) return;
  }
}

}  // namespace haulaby
