#pragma once

#include "game/prompts.hpp"

namespace haulaby {

// A tire blows: the warning tones, then the spare is changed or the tow truck called.
void blowTire(Game& game);

}  // namespace haulaby
