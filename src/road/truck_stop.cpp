#include "road/truck_stop.hpp"

// Placeholder until this screen is built.
namespace haulaby {

void visitTruckStop(Game&) {}

}  // namespace haulaby
