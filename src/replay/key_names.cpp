/*
 * Translates between the key names of a script and the key strings of the game, in both
 * directions. Each direction searches kNames first and only then tries the rules for function
 * keys, scan codes and control characters, so a key listed in the table is written by its table
 * name and not by a computed one.
 */
#include "replay/key_names.hpp"

#include <charconv>

#include "console/keys.hpp"

namespace haulaby {

namespace {

struct Named {
  std::string_view name;
  const std::string& key;
};

// The first name of a key is the one a script writer uses.
const Named kNames[] = {
    {"Enter", keys::Enter},         {"Esc", keys::Escape},        {"Space", keys::Space},
    {"Backspace", keys::Backspace}, {"Tab", keys::Tab},           {"Up", keys::Up},
    {"Down", keys::Down},           {"Left", keys::Left},         {"Right", keys::Right},
    {"Home", keys::Home},           {"End", keys::End},           {"PgUp", keys::PageUp},
    {"PgDn", keys::PageDown},       {"Ins", keys::Insert},        {"Del", keys::Delete},
    {"CtrlHome", keys::CtrlHome},   {"CtrlEnd", keys::CtrlEnd},   {"CtrlLeft", keys::CtrlLeft},
    {"CtrlRight", keys::CtrlRight}, {"CtrlEnter", keys::CtrlEnter},
};

// Control characters 1..31 by the key that types them with Ctrl: A..Z, then [ \ ] ^ _.
constexpr std::string_view kControlLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_";

// The whole text must be a number without a leading zero: "7" gives 7, while "07", "7x" and ""
// give nothing.
std::optional<int> number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.starts_with('0')) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> keyForName(std::string_view name) {
  for (const Named& named : kNames)
    if (named.name == name) return named.key;
  if (name.starts_with('F')) {
    const auto n = number(name.substr(1));
    if (n && *n >= 1 && *n <= 10) return keys::function(*n);
  }
  if (name.starts_with("Scan")) {
    const auto n = number(name.substr(4));
    if (n && *n >= 1 && *n <= 255) return keys::extended(static_cast<unsigned char>(*n));
  }
  if (name.size() == 5 && name.starts_with("Ctrl")) {
    // The index is one less than the character: CtrlC finds C at 2 and gives character 3.
    const std::size_t index = kControlLetters.find(name[4]);
    // Ctrl+[ is Esc, which has its name.
    if (index != std::string_view::npos && name[4] != '[') return std::string(1, static_cast<char>(index + 1));
  }
  return std::nullopt;
}

std::optional<std::string> nameForKey(std::string_view key) {
  for (const Named& named : kNames)
    if (named.key == key && named.name != "Space") return std::string(named.name);
  if (keys::isExtended(key)) {
    // Without the cast, a scan code above 127 would come out negative where char is signed.
    const int scan = static_cast<unsigned char>(key[1]);
    // Scan codes 59 to 68 are written F1 to F10, so this test must come before the general Scan
    // form.
    if (scan >= 59 && scan <= 68) return "F" + std::to_string(scan - 58);
    if (scan == 0) return std::nullopt;
    return "Scan" + std::to_string(scan);
  }
  if (key.size() == 1 && key[0] >= 1 && key[0] <= 31) return "Ctrl" + std::string(1, kControlLetters[key[0] - 1]);
  return std::nullopt;
}

}  // namespace haulaby
