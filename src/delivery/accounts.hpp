#pragma once

#include "game/prompts.hpp"

namespace haulaby {

// Net profit, running total, average and the verdicts; returns true on bankruptcy.
bool settleAccounts(Game& game);
// "Your rig has been repossessed." with its pauses (after bankruptcy and jail).
void showRepossession(Game& game);
// "Do you want to make another trip"; returns true for yes.
bool askAnotherTrip(Game& game);

}  // namespace haulaby
