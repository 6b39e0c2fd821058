#pragma once

#include <cstdint>

namespace haulaby {

// Stores a real into a 16-bit field: nearest whole number, halves away from zero. A value outside
// -32768..32767 is capped at the nearer end, so no arithmetic of the game can wrap a field.
std::int16_t toInt16(double value);

}  // namespace haulaby
