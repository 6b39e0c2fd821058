#include "trip/terminal.hpp"

// Placeholder until this screen is built.
namespace haulaby {

void chooseCargoAndLoad(Game&) {}

}  // namespace haulaby
