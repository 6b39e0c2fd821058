#pragma once

#include "console/ports.hpp"

namespace haulaby {

// The whole program over a machine's ports: builds the console and the game on them and runs the game
// from start-up until the farewell ends it. An end forced from outside passes through as ForcedEnd.
void playGame(const Ports& ports);

}  // namespace haulaby
