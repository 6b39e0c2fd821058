#pragma once

#include "game/prompts.hpp"

namespace haulaby {

// The Los Angeles trucking terminal screen: cargo, pounds, loading (arrival tune, route table, the truck's starting values).
void chooseCargoAndLoad(Game& game);

}  // namespace haulaby
