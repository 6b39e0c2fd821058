#include "console/int16.hpp"

// Placeholder until this screen is built.
namespace haulaby {

std::int16_t toInt16(double v) { return static_cast<std::int16_t>(v); }

}  // namespace haulaby
