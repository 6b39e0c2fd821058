#pragma once

#include "game/prompts.hpp"

namespace haulaby {

// The chance of being noticed, the siren, then the ticket. Returns true when the driver was jailed.
bool patrolPursuit(Game& game);
// The pull-over, the hearing, and the fine or jail. Returns true when the driver was jailed.
bool patrolTicket(Game& game);

}  // namespace haulaby
