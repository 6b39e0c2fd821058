#include "console/cp437.hpp"

// Placeholder until this screen is built.
namespace haulaby {

char32_t cp437ToUnicode(std::uint8_t b) { return b; }

std::uint8_t unicodeToCp437(char32_t c) { return c < 128 ? static_cast<std::uint8_t>(c) : '?'; }

std::string cp437ToUtf8(std::string_view b) { return std::string(b); }

std::string utf8ToCp437(std::string_view t) { return std::string(t); }

}  // namespace haulaby
