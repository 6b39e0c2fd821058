#include "console/input_conversion.hpp"

// Placeholder until this screen is built.
namespace haulaby {

Conversion<std::string> convertText(std::string_view) { return {}; }

Conversion<std::int16_t> convertInteger(std::string_view) { return {}; }

Conversion<float> convertReal(std::string_view) { return {}; }

}  // namespace haulaby
