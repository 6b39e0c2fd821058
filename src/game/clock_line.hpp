#pragma once

#include "game/prompts.hpp"

namespace haulaby {

// Derives dayIndex, clockHour and clockSuffix from hoursElapsed and draws the clock line on row 1;
// leaves colour 7 and the cursor at the start of row 2.
void showClock(Game& game);

}  // namespace haulaby
