#pragma once

#include "game/prompts.hpp"

namespace haulaby {

// The truck-stop offer and, when taken, the visit: diesel, a tire, the hour, sleep and the alarm clock.
void visitTruckStop(Game& game);

}  // namespace haulaby
