#include "trip/departure.hpp"

// Placeholder until this screen is built.
namespace haulaby {

void prepareDeparture(Game&) {}

}  // namespace haulaby
