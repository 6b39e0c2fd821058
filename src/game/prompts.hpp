#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "game/game.hpp"

namespace haulaby {

// pauseSeconds = seconds, then the timed pause.
void pause(Game& game, float seconds);

// waitForKey until the key is one of `accepted` (a substring test, so an extended key never
// matches); the key is left in keyAnswer and returned. Nothing is echoed. `accepted` lists the keys in
// the order the question names them, as the console tells its observers.
std::string waitForKeyIn(Game& game, std::string_view accepted);

// A piece of a line in its own colour.
struct Colored {
  int color;
  std::string_view text;
};

// Prints the pieces on the open line, each in its colour, and leaves colour 7 in force.
void printColored(Console& console, std::initializer_list<Colored> pieces);

// A whole line in one colour; the colour stays in force after it.
void printLineIn(Console& console, int color, std::string_view text);

// A yes/no question: the text in 7, "Y" in 15, " or " in 7, "N" in 15, the closing text in 7; the
// line stays open. Then the answer from n, y, N, Y; returns true for yes. Nothing is echoed.
bool askYesNo(Game& game, std::string_view text, std::string_view closing);

}  // namespace haulaby
