#include "delivery/arrival.hpp"

// Placeholder until this screen is built.
namespace haulaby {

void arriveInNewYork(Game&) {}

}  // namespace haulaby
