#include "flow/farewell.hpp"

// Placeholder until this screen is built.
namespace haulaby {

FarewellChoice showFarewell(Game&) { return FarewellChoice::Quit; }

}  // namespace haulaby
