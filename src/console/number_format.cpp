#include "console/number_format.hpp"

// Placeholder until this screen is built.
namespace haulaby {

std::string formatInteger(std::int16_t v) { return std::to_string(v); }

std::string formatReal(float v) { return std::to_string(v); }

std::string formatPicture(std::string_view p, std::span<const float>) { return std::string(p); }

}  // namespace haulaby
