/*
 * Small input and pause helpers that leave the last pause length and the last key in the game
 * state as well as acting on the console.
 */
#include "flow/game.hpp"

namespace haulaby {

void pause(Game& game, float seconds) {
  game.state.pauseSeconds = seconds;
  game.console.timedPause(game.state.pauseSeconds);
}

std::string waitForKeyIn(Game& game, std::string_view accepted) {
  for (;;) {
    game.state.keyAnswer = game.console.waitForKey();
    const std::string& key = game.state.keyAnswer;
    // The empty test is needed because find on an empty string succeeds at position 0, which would
    // accept no key as an answer.
    if (!key.empty() && accepted.find(key) != std::string_view::npos) return key;
  }
}

bool askYesNo(Game& game, std::string_view text, std::string_view closing) {
  Console& c = game.console;
  c.setColors(7);
  c.printOn({text});
  c.setColors(15);
  c.printOn({"Y"});
  c.setColors(7);
  c.printOn({" or "});
  c.setColors(15);
  c.printOn({"N"});
  c.setColors(7);
  c.printOn({closing});
  const std::string key = waitForKeyIn(game, "nyNY");
  return key == "y" || key == "Y";
}

}  // namespace haulaby
