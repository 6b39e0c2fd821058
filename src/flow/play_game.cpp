/*
 * Builds the console on the ports and the game on that console, both as locals that live until
 * runGame returns; the second entry point differs only in passing an observer.
 */
#include "flow/play_game.hpp"

#include "console/console.hpp"
#include "flow/game_flow.hpp"
#include "game/game.hpp"

namespace haulaby {

void playGame(const Ports& ports) {
  Console console(ports);
  Game game(console, ports.random);
  runGame(game);
}

void playObservedGame(const Ports& ports, FlowObserver& observer) {
  Console console(ports);
  Game game(console, ports.random);
  runGame(game, &observer);
}

}  // namespace haulaby
