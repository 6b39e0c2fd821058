// A whole game on the virtual machine, from keys and random values that the fuzzer chooses, held
// to the rules of the screen and of the game's state at every read of the keyboard and every wait.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>

#include "console/console.hpp"
#include "console/ports.hpp"
#include "flow/game_flow.hpp"
#include "fuzz/checked_display.hpp"
#include "fuzz/checked_keys.hpp"
#include "fuzz/game_input.hpp"
#include "game/game.hpp"
#include "replay/virtual_machine.hpp"

namespace {

using namespace haulaby;

// Enough for several trips; the replay scripts of the tests need at most a few hundred.
constexpr std::size_t kMaxKeys = 3000;

// The game as playGame builds it, with the screen and the state watched.
void playWatched(const Ports& ports) {
  fuzz::CheckedDisplay display;
  fuzz::CheckedKeys keys(ports.keys);
  const Ports watched{display, keys, ports.clock, ports.audio, ports.random, ports.events};
  Console console(watched);
  Game game(console, ports.random);
  keys.watch(console.screen(), game.state);
  runGame(game);
  fuzz::require(invariants::checkScreen(console.screen()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Script script = fuzz::readGameInput(std::span(data, size), kMaxKeys);
  // The transcript is not read: a stream without a buffer drops it.
  std::ostream nowhere(nullptr);
  playScript(script, nowhere, playWatched);
  return 0;
}
