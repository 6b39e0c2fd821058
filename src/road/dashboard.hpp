#pragma once

#include "game/prompts.hpp"

namespace haulaby {

// A fresh screen with the dashboard: the clock line, fuel, speed and limit, odometer and miles to go,
// then an empty row 4; leaves the cursor at row 5, column 1.
void drawDashboard(Game& game);

}  // namespace haulaby
