#pragma once

#include <cstddef>
#include <string_view>

namespace haulaby {

// The length of the UTF-8 sequence that starts `text` (which is not empty), with its character in
// `character`; 0 when the sequence is malformed (cut short, overlong, a surrogate, past U+10FFFF).
std::size_t decodeUtf8(std::string_view text, char32_t& character);

}  // namespace haulaby
