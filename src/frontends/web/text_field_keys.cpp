#include "frontends/web/text_field_keys.hpp"

#include <algorithm>

#include "console/keys.hpp"
#include "frontends/text_mode/typed_text.hpp"

namespace haulaby {

namespace {

// The keys of the text: its characters by the typed-text rule, each line break (\n, \r or \r\n) an Enter.
std::string keysOf(std::string_view utf8) {
  std::string keys;
  while (!utf8.empty()) {
    const std::size_t end = std::min(utf8.find_first_of("\r\n"), utf8.size());
    for (const std::string& key : typedKeys(utf8.substr(0, end))) keys += key;
    if (end == utf8.size()) break;
    keys += keys::Enter;
    utf8.remove_prefix(utf8.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1);
  }
  return keys;
}

}  // namespace

std::string TextFieldKeys::once(std::string keys) {
  if (!keys.empty() && keys.compare(0, 1, pressed_) == 0) keys.erase(0, 1);
  // Whatever this event brought, the key press has had its text event.
  pressed_.clear();
  return keys;
}

std::string TextFieldKeys::inserted(std::string_view utf8) { return once(keysOf(utf8)); }

std::string TextFieldKeys::composed(std::string_view utf8) {
  std::string now = keysOf(utf8);
  const std::size_t kept = static_cast<std::size_t>(
      std::mismatch(composedKeys_.begin(), composedKeys_.end(), now.begin(), now.end()).first - composedKeys_.begin());
  std::string keys(composedKeys_.size() - kept, keys::Backspace[0]);
  keys.append(now, kept);
  composedKeys_ = std::move(now);
  return once(std::move(keys));
}

std::string TextFieldKeys::compositionEnded(std::string_view utf8) {
  std::string keys = composed(utf8);
  composedKeys_.clear();
  return keys;
}

std::string TextFieldKeys::deletedBackward() { return once(keys::Backspace); }

}  // namespace haulaby
