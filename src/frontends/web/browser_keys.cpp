#include "frontends/web/browser_keys.hpp"

#include <string>

#include "console/cp437.hpp"

namespace haulaby {

namespace {

// The one code page 437 character that the key's text is, or "" (a name such as "Enter" or "Dead",
// a character the code page lacks, or a control character, which comes as a key of its own).
std::string typedCharacter(std::string_view text) {
  if (text.empty()) return {};
  // One character: its lead byte and the continuation bytes (10xxxxxx) behind it.
  std::size_t end = 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  if (end != text.size()) return {};
  const std::string byte = utf8ToCp437(text);
  // The code page's "no such character" is '?', which only a typed '?' may give.
  if (byte.size() != 1 || (byte == "?" && text != "?")) return {};
  const auto c = static_cast<unsigned char>(byte[0]);
  if (c < 0x20 || c == 0x7F) return {};
  return byte;
}

}  // namespace

pc::KeyPress keyPressOf(const BrowserKey& key) {
  const std::uint16_t usage = pc::usageForCode(key.code);
  if (usage == pc::usage::kF11 || usage == pc::usage::kF12) return {};
  pc::KeyPress press = pc::keyForUsage(usage, key.modifiers);
  if (press.kind != pc::KeyPress::Kind::None) return press;
  // With Ctrl or Alt a key that is no PC key types nothing either.
  if (key.modifiers.ctrl || key.modifiers.alt) return {};
  std::string character = typedCharacter(key.key);
  if (character.empty()) return {};
  return {pc::KeyPress::Kind::Key, std::move(character)};
}

}  // namespace haulaby
