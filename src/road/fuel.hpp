#pragma once

#include "game/prompts.hpp"

namespace haulaby {

// The tank ran dry during the leg: the miles the fuel allowed, then the diesel delivery.
// speedDeviation and fuelUsed are the leg's, as the driving loop computed them.
void runOutOfFuel(Game& game, float speedDeviation, float fuelUsed);
// A barrel of 55 gallons delivered for $200 and some hours, then the reefer damage.
void deliverDiesel(Game& game);
// Damage to an orange load while the reefer unit is off, then a 4-second pause.
void reeferIdleDamage(Game& game);

}  // namespace haulaby
