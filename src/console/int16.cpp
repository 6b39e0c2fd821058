#include "console/int16.hpp"

#include <cmath>

namespace haulaby {

std::int16_t toInt16(double value) {
  if (std::isnan(value)) return 0;
  // std::round takes halves away from zero; capping after rounding keeps 32767.4 at 32767 and
  // sends 32767.5 to the cap as well.
  const double rounded = std::round(value);
  if (rounded >= 32767.0) return 32767;
  if (rounded <= -32768.0) return -32768;
  return static_cast<std::int16_t>(rounded);
}

void addToInt16(std::int16_t& field, float amount) { field = toInt16(static_cast<float>(field) + amount); }

}  // namespace haulaby
