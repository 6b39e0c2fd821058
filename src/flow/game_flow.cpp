#include "flow/game_flow.hpp"

// Placeholder until this screen is built.
namespace haulaby {

void runGame(Game&) {}

bool askInstructions(Game&) { return false; }

}  // namespace haulaby
