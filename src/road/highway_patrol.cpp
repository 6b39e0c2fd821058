/*
 * Decides whether a speeder is caught and what it costs. patrolPursuit draws the chance, sounds
 * the siren and hands over to patrolTicket, which radarTrap also calls directly. The offence count
 * rises first and then sets the hearing hours, the size of the fines and the jail sentence; a true
 * result has to reach driveTrip to end the trip.
 */
#include "road/highway_patrol.hpp"

#include <cmath>

#include "console/int16.hpp"

namespace haulaby {

namespace {

// Four rising and falling sweeps between 800 and 1000 Hz, then one long fall to 40 Hz: 206 half-tick tones.
void soundSiren(Console& c) {
  for (int sweep = 0; sweep < 4; ++sweep) {
    for (int f = 800; f <= 1000; f += 10) c.playTone(f, 0.5f);
    for (int f = 1000; f >= 800; f -= 10) c.playTone(f, 0.5f);
  }
  for (int f = 780; f >= 40; f -= 20) c.playTone(f, 0.5f);
}

}  // namespace

bool patrolPursuit(Game& game) {
  GameState& s = game.state;
  // With route factor 5 and 75 MPH in a 55 zone, p is 25 and its square 625, a chance of about 57
  // percent. From p = 34 on (1156) the stop is certain.
  const int p = 2 * s.routeFactor + (s.speed - s.speedLimit) - 5;
  const float x = static_cast<float>(p * p);
  if (x < 1100 * game.nextDraw()) return false;

  soundSiren(game.console);
  // Lets radarTrap pass the truck once after this stop. It is set here and not in patrolTicket,
  // because the radar's own tickets do not raise it.
  s.policeStopped = 1;
  game.console.printLine();
  game.console.setColors(11);
  return patrolTicket(game);
}

bool patrolTicket(Game& game) {
  GameState& s = game.state;
  Console& c = game.console;
  c.setColors(11);
  c.printLine({"Smokey is behind you with his lights on.  Pull over!"});
  c.setColors(7);
  c.printLine();
  pause(game, 2);

  addToInt16(s.offenseCount, 1);
  addToInt16(s.offenseColor, 1);
  const std::int16_t n = s.offenseCount;

  // The fourth offence ends the trip, so the count never runs past the table; guard the index anyway.
  const bool known = n >= 0 && n < static_cast<int>(s.ordinalWord.size());
  c.printOn({"See the justice of the peace for your "});
  c.setColors(s.offenseColor);
  c.printOn({known ? s.ordinalWord[n] : std::string()});
  c.setColors(7);
  c.printLine({" offense."});

  c.printLine({"     Wait", n, "hours for your hearing."});
  addToInt16(s.hoursElapsed, n);
  addToInt16(s.hoursAwake, n);

  if (n > 3) {
    c.setColors(13);
    c.printLine({"  You are sentenced to 30 days in jail for reckless driving."});
    pause(game, 2);
    c.setColors(10);
    c.printLine({"            Your I.C.C. driver's license is revoked !"});
    c.setColors(7);
    return true;
  }

  // Both draws grow with the offence count: on the second one the rate is 0 to 9 dollars, and the
  // base on route 1 is 5 to 44.
  const float ratePerMph = std::floor(5.0f * n * game.nextDraw());
  const float baseFine = std::floor((4.0f * n * game.nextDraw() + s.route) * 5);
  c.printLine({picture("     The fine is $###.## plus $##.## for each MPH over the limit.", baseFine, ratePerMph)});
  // 20 MPH over at a rate of 4 with a base of 30 comes to 110 dollars.
  const float total = static_cast<float>(s.speed - s.speedLimit) * ratePerMph + baseFine;
  c.printOn({"     Pay "});
  c.setColors(15);
  c.printLine({picture(s.moneyFormatWhole, total)});
  c.setColors(7);
  s.expenses += total;
  pause(game, 8);
  return false;
}

}  // namespace haulaby
