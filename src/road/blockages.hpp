#pragma once

#include "game/prompts.hpp"

namespace haulaby {

// The rare road checks of every leg.
void checkFallenTree(Game& game);
// Returns true when the transmission broke (the trip is over).
bool checkTransmission(Game& game);
void checkCarAccident(Game& game);
// The wait of a blockage: hours, the reefer's fuel, sleep at night, speed 0, a 4-second pause.
void waitOutBlockage(Game& game, float delayHours);

}  // namespace haulaby
