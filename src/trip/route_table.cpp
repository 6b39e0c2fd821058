#include "trip/route_table.hpp"

// Placeholder until this screen is built.
namespace haulaby {

void loadRouteTable(GameState&) {}

int eventNumber(float) { return 0; }

float eventParameter(float) { return 0; }

}  // namespace haulaby
