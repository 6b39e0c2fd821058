#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace haulaby {

// The plain form of a 16-bit integer: "-" or a blank, then the digits (without the item's trailing blank).
std::string formatInteger(std::int16_t value);

// The plain form of a single-precision real: 7 significant digits, fixed or exponent form.
std::string formatReal(float value);

// The picture text with its numeric fields filled with the values, in order.
std::string formatPicture(std::string_view pictureText, std::span<const float> values);

}  // namespace haulaby
