#include "frontends/text_mode/typed_text.hpp"

#include "console/cp437.hpp"

namespace haulaby {

namespace {

// The length of the character at the start of the text: its lead byte and the continuation bytes
// (10xxxxxx) behind it.
std::size_t characterLength(std::string_view utf8) {
  std::size_t end = 1;
  while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
  return end;
}

}  // namespace

std::string typedKey(std::string_view character) {
  if (character.empty() || characterLength(character) != character.size()) return {};
  std::string byte = utf8ToCp437(character);
  // The code page's "no such character" is '?', which only a typed '?' may give.
  if (byte.size() != 1 || (byte == "?" && character != "?")) return {};
  const auto c = static_cast<unsigned char>(byte[0]);
  if (c < 0x20 || c == 0x7F) return {};
  return byte;
}

std::vector<std::string> typedKeys(std::string_view utf8) {
  std::vector<std::string> keys;
  while (!utf8.empty()) {
    const std::size_t length = characterLength(utf8);
    if (std::string key = typedKey(utf8.substr(0, length)); !key.empty()) keys.push_back(std::move(key));
    utf8.remove_prefix(length);
  }
  return keys;
}

}  // namespace haulaby
