#include "road/clock_line.hpp"

// Placeholder until this screen is built.
namespace haulaby {

void showClock(Game&) {}

}  // namespace haulaby
