#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace haulaby::soak {

// How one soak game went.
struct GameOutcome {
  enum class End { Farewell, OutOfKeys, Broken } end = End::OutOfKeys;
  std::string broken;  // the rule broken, for End::Broken
  std::string script;  // a replay script that plays the game again
};

// Plays the whole game once, as playGame does, on a virtual machine with a random player and steered
// random values, both fixed by `seed`; the seed also picks the wall clock at the start, how often the
// player types nonsense and how hard the values are steered. Every screen presented and every read
// of the keyboard is held to the rules of the screen and of the game's state. At most `maxKeys` keys.
GameOutcome playSoakGame(std::uint32_t seed, std::size_t maxKeys);

}  // namespace haulaby::soak
