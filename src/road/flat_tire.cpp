#include "road/flat_tire.hpp"

// Placeholder until this screen is built.
namespace haulaby {

void blowTire(Game&) {}

}  // namespace haulaby
