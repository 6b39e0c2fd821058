#pragma once

#include "game/prompts.hpp"

namespace haulaby {

// The crash report: yellow border, crash sound, the flashing "C R A S H !!", the cause, the miles left.
void showCrash(Game& game);
// "Do you want to start over"; returns true for yes.
bool askStartOver(Game& game);

}  // namespace haulaby
