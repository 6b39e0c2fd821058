#include "frontends/web/browser_keys.hpp"

#include <string>

#include "frontends/text_mode/typed_text.hpp"

namespace haulaby {

pc::KeyPress keyPressOf(const BrowserKey& key) {
  // On-screen keyboards (iOS's) name no place for a key, but name Enter, Backspace and the like as
  // the places are named.
  const std::uint16_t usage = pc::usageForCode(key.code.empty() ? key.key : key.code);
  if (usage == pc::usage::kF11 || usage == pc::usage::kF12) return {};
  pc::KeyPress press = pc::keyForUsage(usage, key.modifiers);
  if (press.kind != pc::KeyPress::Kind::None) return press;
  // With Ctrl or Alt a key that is no PC key types nothing either.
  if (key.modifiers.ctrl || key.modifiers.alt) return {};
  std::string character = typedKey(key.key);
  if (character.empty()) return {};
  return {pc::KeyPress::Kind::Key, std::move(character)};
}

}  // namespace haulaby
