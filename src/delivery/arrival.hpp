#pragma once

#include "game/prompts.hpp"

namespace haulaby {

// Arrival in New York: banner, tune, warehouse hours, trip length, expenses and the payment for the load.
void arriveInNewYork(Game& game);

}  // namespace haulaby
