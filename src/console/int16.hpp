#pragma once

#include <cstdint>

namespace haulaby {

// Stores a real into a 16-bit field: nearest whole number, halves away from zero. A value outside
// -32768..32767 is capped at the nearer end, so no arithmetic of the game can wrap a field.
std::int16_t toInt16(double value);

// Adds a real amount to a 16-bit field, the sum taken in single precision and stored as above.
void addToInt16(std::int16_t& field, float amount);

}  // namespace haulaby
