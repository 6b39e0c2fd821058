#include "frontends/sdl/text_input.hpp"

#include "console/cp437.hpp"

namespace haulaby {

std::vector<std::string> textInputKeys(std::string_view utf8) {
  std::vector<std::string> keys;
  std::size_t start = 0;
  while (start < utf8.size()) {
    // One character: its lead byte and the continuation bytes (10xxxxxx) behind it.
    std::size_t end = start + 1;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
    const std::string_view character = utf8.substr(start, end - start);
    start = end;
    const std::string byte = utf8ToCp437(character);
    // The code page's "no such character" is '?', which only a typed '?' may give.
    if (byte.size() != 1 || (byte == "?" && character != "?")) continue;
    const auto c = static_cast<unsigned char>(byte[0]);
    if (c < 0x20 || c == 0x7F) continue;
    keys.push_back(byte);
  }
  return keys;
}

}  // namespace haulaby
