#pragma once

#include "game/prompts.hpp"

namespace haulaby {

// Judges the driver: fatigueFactor, feelingText, feelingColor; counts exhausted legs. Prints nothing.
void updateDriverCondition(Game& game);

}  // namespace haulaby
