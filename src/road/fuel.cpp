#include "road/fuel.hpp"

// Placeholder until this screen is built.
namespace haulaby {

void runOutOfFuel(Game&, float, float) {}

void deliverDiesel(Game&) {}

void reeferIdleDamage(Game&) {}

}  // namespace haulaby
