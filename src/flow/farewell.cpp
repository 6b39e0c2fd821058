/*
 * Shows the goodbye text and asks once more whether to play on, handing the answer to the game
 * flow as a FarewellChoice. Only the quitting path goes on to the last message, the colour reset
 * and the cleared restart marker.
 */
#include "flow/farewell.hpp"

#include "flow/header.hpp"

namespace haulaby {

FarewellChoice showFarewell(Game& game) {
  Console& c = game.console;
  GameState& s = game.state;
  c.clearScreen();
  c.setColors(14, 1, 4);
  c.clearScreen();
  printHeader(c, {.nameColumn = 36, .authorColumn = 33, .withVersion = true});
  c.printLine();
  c.printOn({"     Well, you seem to have a small talent at driving a "});
  c.setColors(11);
  c.printOn({"Haulaby"});
  c.setColors(14);
  c.printLine({"!"});
  c.printLine();
  c.printLine({"I really hope you enjoyed this game. It was a long hard drive"});
  c.printLine({"from Los Angeles to New York (if you made it!!). Most people"});
  c.printLine({"never even get to Virginia or Indiana, I hope you weren't one"});
  c.printLine({"of those people. Well anyway, I hope you will play this"});
  c.printLine({"game again real soon- New York is a busy city and is always"});
  c.printLine({"needing things from Los Angeles."});
  c.printLine();
  c.printLine();
  c.printLine({"Are You sure you don't want to play again?"});
  c.printOn({"   Press (Y) if you want to play again-(N) if not..."});

  // Keys hit while the text was being printed must not answer the question.
  c.discardTypeAhead();
  for (;;) {
    s.keyPressed = c.readKey("YyNn");
    // Returns at once, so the screen keeps its farewell colours and restartMarker keeps its value
    // for the next trip.
    if (s.keyPressed == "Y" || s.keyPressed == "y") return FarewellChoice::PlayAgain;
    if (s.keyPressed == "N" || s.keyPressed == "n") break;
  }
  c.printLine();
  c.printLine();
  c.printLine({"Glad you played the game!!!"});
  pause(game, 5);
  c.setColors(7, 0, 0);
  game.restartMarker = 0;
  c.clearScreen();
  return FarewellChoice::Quit;
}

}  // namespace haulaby
