#pragma once

#include "game/prompts.hpp"

namespace haulaby {

// The departure screen: the paid fuel, the worn tires, the route choice.
void prepareDeparture(Game& game);

}  // namespace haulaby
