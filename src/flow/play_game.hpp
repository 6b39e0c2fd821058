#pragma once

#include "console/ports.hpp"

namespace haulaby {

// The whole program over a machine's ports: builds the console and the game on them and runs the game
// from start-up until the farewell ends it. An end forced from outside passes through as ForcedEnd.
void playGame(const Ports& ports);

class FlowObserver;
// playGame with an observer of the game flow (see FlowObserver).
void playObservedGame(const Ports& ports, FlowObserver& observer);

}  // namespace haulaby
