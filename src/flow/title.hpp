#pragma once

#include "game/prompts.hpp"

namespace haulaby {

// The title screen: logo, frame, credit box, the tune, the seeding and the space-bar wait, then the header.
void showTitle(Game& game);
// The header of the instructions question: title, version and author lines; counts the showings.
void showQuestionHeader(Game& game);

}  // namespace haulaby
