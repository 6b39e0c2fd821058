#pragma once

#include "game/prompts.hpp"

namespace haulaby {

enum class TripEnd { Arrived, Crashed, TransmissionBroken, Jailed };

// The driving loop, one leg after another, from the first dashboard until the trip ends.
TripEnd driveTrip(Game& game);

}  // namespace haulaby
