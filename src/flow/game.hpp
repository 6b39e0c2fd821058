#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/random_source.hpp"
#include "flow/game_state.hpp"

namespace haulaby {

// What every screen of the game works on: the state record, the console and the random source.
struct Game {
  Game(Console& console, RandomSource& random) : console(console), random(random) {}

  GameState state;
  Console& console;
  RandomSource& random;
  // The restart marker lives outside the record so that every reset passes it by: 1 from start-up
  // and every trip initialisation, 0 only when the farewell ends the program.
  std::uint8_t restartMarker = 0;

  // A fresh uniform random number r in [0, 1).
  float r() { return random.next(); }
};

// pauseSeconds = seconds, then the timed pause.
void pause(Game& game, float seconds);

// waitForKey until the key is one of `accepted` (a substring test, so an extended key never
// matches); the key is left in keyAnswer and returned. Nothing is echoed.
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
