#include "flow/trip_start.hpp"

// Placeholder until this screen is built.
namespace haulaby {

void resetAll(Game&) {}

void resetForAnotherTrip(Game&) {}

void restartTrip(Game&) {}

void initialiseTrip(Game&) {}

}  // namespace haulaby
