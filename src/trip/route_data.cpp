#include "trip/route_data.hpp"

// Placeholder until this screen is built.
namespace haulaby {

const std::array<RouteData, 3> kRouteData{};

}  // namespace haulaby
