#pragma once

#include "game/prompts.hpp"

namespace haulaby {

// Zeroes the whole record (the restart marker and the random source are outside it) and resets the speaker.
void resetAll(Game& game);
// The same, keeping tripsMade and totalProfit.
void resetForAnotherTrip(Game& game);
// After a reset: colours 7 on 0 with border 2, isRestart from the marker, the note table built again,
// then the trip initialisation.
void restartTrip(Game& game);
// The starting values of a trip; clears the screen and draws the clock line (Monday, 8 AM).
void initialiseTrip(Game& game);

}  // namespace haulaby
