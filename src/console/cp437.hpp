#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace haulaby {

// The Unicode character that code page 437 shows for a byte (0x00..0x1F as the PC's glyphs).
char32_t cp437ToUnicode(std::uint8_t byte);

// The code page 437 byte for a Unicode character, or '?' when the code page has none.
std::uint8_t unicodeToCp437(char32_t character);

// Code page 437 bytes written as UTF-8.
std::string cp437ToUtf8(std::string_view bytes);

// UTF-8 text (such as box characters in the source) as code page 437 bytes.
std::string utf8ToCp437(std::string_view text);

}  // namespace haulaby
