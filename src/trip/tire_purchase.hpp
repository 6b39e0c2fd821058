#pragma once

#include "game/prompts.hpp"

namespace haulaby {

enum class TirePurchase { Bought, Unclear };

// The two purchase questions ("Which type", "How many") and the purchase at the given prices.
TirePurchase buyTires(Game& game, float newTirePrice, float retreadPrice);

}  // namespace haulaby
