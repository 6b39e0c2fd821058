#pragma once

#include <cstdint>

#include "console/console.hpp"
#include "console/random_source.hpp"
#include "game/game_state.hpp"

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

  // The game's random draw r, uniform in [0, 1). Replays give the game its draws in the order it
  // makes them, so every call is part of what a recorded game means: one more, one less or one
  // moved, and every replay after that point plays another game.
  float nextDraw() { return random.next(); }
};

}  // namespace haulaby
