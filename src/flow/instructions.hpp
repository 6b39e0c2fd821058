#pragma once

#include "game/prompts.hpp"

namespace haulaby {

// The nine instruction pages and the two closing screens, then the question header again.
void showInstructions(Game& game);

}  // namespace haulaby
