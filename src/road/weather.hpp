#pragma once

#include "game/prompts.hpp"

namespace haulaby {

// Draws the weather of the next leg: weatherText, weatherColor, weatherFactor. Prints nothing.
void updateWeather(Game& game);

}  // namespace haulaby
