// The soak: whole games from fixed seeds, played by a random player on steered random values, each
// held to the rules of the screen and of the game's state.
//
//   haulaby_soak SHARD SHARDS [GAMES]
//
// plays the games n < GAMES with n % SHARDS == SHARD; GAMES comes from the environment's SOAK_GAMES
// when not given, else the default below. A broken game is reported with its seed, and written as a
// replay script (soak-game-<seed>.script in the working folder) that plays it again in haulaby-replay.
//
//   haulaby_soak script SEED
//
// prints the replay script of one game, to see what it did, with the way the soak saw it end.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "soak/soak_game.hpp"

namespace {

constexpr unsigned long kDefaultGames = 3000;
// Several trips' worth; a trip takes about 150 keys when answered straight.
constexpr std::size_t kMaxKeys = 1500;

unsigned long number(const char* text, const char* what) {
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 10);
  if (end == text || *end != '\0') {
    std::cerr << "haulaby_soak: " << what << " must be a whole number, not '" << text << "'\n";
    std::exit(2);
  }
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "script") {
    const auto outcome = haulaby::soak::playSoakGame(static_cast<std::uint32_t>(number(argv[2], "SEED")), kMaxKeys);
    // The end as the replay's last line names it, so that a replay of the script can be checked against it.
    static const char* const kEnds[] = {"farewell", "out of keys", "broken"};
    std::cout << "# the soak's end: " << kEnds[static_cast<int>(outcome.end)] << '\n' << outcome.script;
    return 0;
  }
  if (argc < 3 || argc > 4) {
    std::cerr << "usage: haulaby_soak SHARD SHARDS [GAMES]\n";
    return 2;
  }
  const unsigned long shard = number(argv[1], "SHARD");
  const unsigned long shards = number(argv[2], "SHARDS");
  const char* fromEnvironment = std::getenv("SOAK_GAMES");
  const unsigned long games = argc == 4 ? number(argv[3], "GAMES")
                              : fromEnvironment != nullptr && *fromEnvironment != '\0' ? number(fromEnvironment, "SOAK_GAMES")
                                                                                       : kDefaultGames;
  if (shards == 0 || shard >= shards) {
    std::cerr << "haulaby_soak: SHARD must be below SHARDS\n";
    return 2;
  }

  unsigned long played = 0, farewells = 0, outOfKeys = 0, broken = 0;
  for (unsigned long seed = shard; seed < games; seed += shards) {
    const auto outcome = haulaby::soak::playSoakGame(static_cast<std::uint32_t>(seed), kMaxKeys);
    ++played;
    switch (outcome.end) {
      case haulaby::soak::GameOutcome::End::Farewell: ++farewells; break;
      case haulaby::soak::GameOutcome::End::OutOfKeys: ++outOfKeys; break;
      case haulaby::soak::GameOutcome::End::Broken: {
        ++broken;
        const std::string path = "soak-game-" + std::to_string(seed) + ".script";
        std::ofstream(path) << outcome.script;
        std::cout << "game " << seed << ": " << outcome.broken << " (replay: " << path << ")\n";
        break;
      }
    }
  }
  std::cout << played << " games: " << farewells << " ended at the farewell, " << outOfKeys
            << " ran out of keys, " << broken << " broke a rule\n";
  return broken == 0 ? 0 : 1;
}
