/*
 * Asks the player questions and prints coloured text on the console; askYesNo builds its prompt
 * with printColored and takes its answer from waitForKeyIn.
 */
#include "game/prompts.hpp"

namespace haulaby {

void pause(Game& game, float seconds) {
  game.state.pauseSeconds = seconds;
  game.console.timedPause(game.state.pauseSeconds);
}

std::string waitForKeyIn(Game& game, std::string_view accepted) {
  for (;;) {
    game.state.keyAnswer = game.console.waitForKey(accepted);
    const std::string& key = game.state.keyAnswer;
    // An empty key needs its own test: find reports an empty string at position 0, which would
    // accept it.
    if (!key.empty() && accepted.find(key) != std::string_view::npos) return key;
  }
}

void printColored(Console& console, std::initializer_list<Colored> pieces) {
  for (const Colored& piece : pieces) {
    console.setColors(piece.color);
    console.printOn({piece.text});
  }
  console.setColors(7);
}

void printLineIn(Console& console, int color, std::string_view text) {
  console.setColors(color);
  console.printLine({text});
}

bool askYesNo(Game& game, std::string_view text, std::string_view closing) {
  printColored(game.console, {{7, text}, {15, "Y"}, {7, " or "}, {15, "N"}, {7, closing}});
  const std::string key = waitForKeyIn(game, "YyNn");
  // Only the four accepted keys get here, so whatever is not yes is no.
  return key == "y" || key == "Y";
}

}  // namespace haulaby
