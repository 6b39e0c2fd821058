#include "road/weather.hpp"

// Placeholder until this screen is built.
namespace haulaby {

void updateWeather(Game&) {}

}  // namespace haulaby
