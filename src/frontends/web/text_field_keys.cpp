#include "frontends/web/text_field_keys.hpp"

#include <algorithm>

#include "console/keys.hpp"
#include "frontends/text_mode/typed_text.hpp"

namespace haulaby {

namespace {

// The keys of the text: its characters by the typed-text rule, each line break (\n, \r or \r\n) an Enter.
std::vector<std::string> keysOf(std::string_view utf8) {
  std::vector<std::string> keys;
  while (!utf8.empty()) {
    const std::size_t end = std::min(utf8.find_first_of("\r\n"), utf8.size());
    for (std::string& key : typedKeys(utf8.substr(0, end))) keys.push_back(std::move(key));
    if (end == utf8.size()) break;
    keys.push_back(keys::Enter);
    utf8.remove_prefix(utf8.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1);
  }
  return keys;
}

}  // namespace

std::vector<std::string> TextFieldKeys::once(std::vector<std::string> keys) {
  if (!pressed_.empty() && !keys.empty() && keys.front() == pressed_) keys.erase(keys.begin());
  // Whatever this event brought, the key press has had its text event.
  pressed_.clear();
  return keys;
}

std::vector<std::string> TextFieldKeys::inserted(std::string_view utf8) { return once(keysOf(utf8)); }

std::vector<std::string> TextFieldKeys::composed(std::string_view utf8) {
  std::vector<std::string> now = keysOf(utf8);
  const auto kept = std::mismatch(composedKeys_.begin(), composedKeys_.end(), now.begin(), now.end());
  std::vector<std::string> keys(static_cast<std::size_t>(composedKeys_.end() - kept.first), keys::Backspace);
  keys.insert(keys.end(), kept.second, now.end());
  composedKeys_ = std::move(now);
  return once(std::move(keys));
}

std::vector<std::string> TextFieldKeys::compositionEnded(std::string_view utf8) {
  std::vector<std::string> keys = composed(utf8);
  composedKeys_.clear();
  return keys;
}

std::vector<std::string> TextFieldKeys::deletedBackward() { return once({keys::Backspace}); }

}  // namespace haulaby
