#pragma once

#include "game/prompts.hpp"

namespace haulaby {

enum class FarewellChoice { PlayAgain, Quit };

// The farewell screen and its last question. Quit leaves the screen black and cleared, marker 0.
FarewellChoice showFarewell(Game& game);

}  // namespace haulaby
