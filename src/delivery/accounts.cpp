/*
 * Closes a trip's books: expenses come off the trip's profit, the result goes into the running
 * total, and the player is told how it went. The settlement returns true only for bankruptcy; the
 * other functions announce the repossession and ask about another trip.
 */
#include "delivery/accounts.hpp"

#include <cmath>

namespace haulaby {

bool settleAccounts(Game& game) {
  Console& c = game.console;
  GameState& s = game.state;

  c.printLine();
  // Both totals are changed in place, so a second call for the same trip would deduct the expenses
  // again.
  s.tripProfit = s.tripProfit - s.expenses;
  s.totalProfit = s.totalProfit + s.tripProfit;

  if (s.tripProfit >= 0) {
    c.setColors(15);
    c.printLine({picture("Your net profit this trip was $#,###.##", s.tripProfit)});
    c.setColors(14);
    if (s.tripProfit > 100) c.printLine({"     G O O D   W O R K  !!"});
    c.setColors(7);
  } else {
    // In the colour in force: 10 after the late-freight line.
    c.printLine({picture("Bad trip. . . You lost $#,###.##", std::fabs(s.tripProfit))});
    // A loss alone is not the end: with 500 in total, a trip of -300 leaves 200 and the function
    // returns false.
    if (s.totalProfit < 0) {
      c.printLine({"     You are bankrupt !!!"});
      return true;
    }
  }

  // tripsMade counts the current trip from its loading on, so it is at least 1 here.
  if (s.tripsMade > 1) {
    c.printLine({picture("     Your average profit has been $#,###.##", s.totalProfit / s.tripsMade)});
  }
  c.setColors(14);
  // Either test is enough: a trip of 300 still gets the remark if 600 over 3 trips averages 200.
  if (s.tripProfit < 200 || s.totalProfit / s.tripsMade < 250) {
    c.printLine({"     You'd make more money washing dishes !"});
  }
  c.setColors(7);
  return false;
}

void showRepossession(Game& game) {
  Console& c = game.console;
  pause(game, 4);
  c.setColors(1);
  c.printLine();
  c.printLine({"                              Your rig has been repossessed."});
  c.setColors(7);
  c.printLine();
  pause(game, 5);
}

bool askAnotherTrip(Game& game) {
  Console& c = game.console;
  c.setColors(7);
  c.printLine();
  c.printLine();
  const bool yes = askYesNo(game, "Do you want to make another trip (", ")? ");
  c.printLine({game.state.keyAnswer});
  return yes;
}

}  // namespace haulaby
