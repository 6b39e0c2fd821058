#include "frontends/terminal/key_decoder.hpp"

#include <algorithm>
#include <climits>
#include <curses.h>
#include <cwchar>
#include <utility>
#include <vector>

#include "console/cp437.hpp"
#include "console/keys.hpp"
#include "pc/pc_keys.hpp"

namespace haulaby {

namespace {

namespace usage = pc::usage;

DecodedKey key(std::string k) { return {DecodedKey::Kind::Key, std::move(k)}; }
// The PC's key for a key of its keyboard and the modifiers held, or no key where it has none.
DecodedKey pcKey(std::uint16_t usage, pc::KeyModifiers modifiers = {}) {
  std::string k = pc::keyFor(usage, modifiers);
  return k.empty() ? DecodedKey{} : key(std::move(k));
}

constexpr pc::KeyModifiers kShift{.shift = true};
constexpr pc::KeyModifiers kCtrl{.ctrl = true};
constexpr pc::KeyModifiers kAlt{.alt = true};

constexpr char kEsc = '\x1b';
// A control sequence longer than this is no key and no report a terminal sends: it is dropped
// rather than waited for.
constexpr std::size_t kLongestSequence = 64;

NamedKey named(std::string name, std::uint16_t usage, pc::KeyModifiers modifiers = {}) {
  return {std::move(name), pc::keyFor(usage, modifiers)};
}

std::vector<NamedKey> makeTerminfoKeyNames() {
  struct Base {
    const char* name;
    std::uint16_t usage;
  };
  const Base bases[] = {{"kLFT", usage::kLeft}, {"kRIT", usage::kRight},  {"kUP", usage::kUp},
                        {"kDN", usage::kDown},  {"kHOM", usage::kHome},   {"kEND", usage::kEnd},
                        {"kPRV", usage::kPageUp}, {"kNXT", usage::kPageDown}, {"kIC", usage::kInsert},
                        {"kDC", usage::kDelete}};
  // The suffix is xterm's modifier parameter: 1, and 1 more for Shift, 2 for Alt, 4 for Ctrl. With
  // Shift the key is the same, as on the PC's keyboard.
  const std::pair<char, pc::KeyModifiers> suffixes[] = {{'5', kCtrl},
                                                        {'6', {.ctrl = true, .shift = true}},
                                                        {'3', kAlt},
                                                        {'4', {.alt = true, .shift = true}}};
  std::vector<NamedKey> table;
  for (const auto& [suffix, modifiers] : suffixes)
    for (const Base& base : bases) table.push_back(named(base.name + std::string(1, suffix), base.usage, modifiers));
  return table;
}

// The key and modifiers of ncurses' function key n, by the xterm convention that most terminals
// follow: F13..F24 are Shift+F1..F12, F25..F36 Ctrl+F1..F12, F49..F60 Alt+F1..F12.
DecodedKey functionKey(int n) {
  if (n >= 1 && n <= 12) return pcKey(usage::function(n));
  if (n >= 13 && n <= 24) return pcKey(usage::function(n - 12), kShift);
  if (n >= 25 && n <= 36) return pcKey(usage::function(n - 24), kCtrl);
  if (n >= 49 && n <= 60) return pcKey(usage::function(n - 48), kAlt);
  return {};
}

// The key a character is on a US keyboard, among those that make a PC key with Alt; 0 for others.
std::uint16_t usageOfAltCharacter(char32_t c) {
  if (c >= U'a' && c <= U'z') return usage::letter(static_cast<char>(c - U'a' + 'A'));
  if (c >= U'A' && c <= U'Z') return usage::letter(static_cast<char>(c));
  if (c >= U'1' && c <= U'9') return static_cast<std::uint16_t>(usage::k1 + (c - U'1'));
  if (c == U'0') return usage::k0;
  if (c == U'-') return usage::kMinus;
  if (c == U'=') return usage::kEqual;
  return 0;
}

}  // namespace

std::span<const NamedKey> terminfoKeyNames() {
  static const std::vector<NamedKey> table = makeTerminfoKeyNames();
  return table;
}

std::span<const NamedKey> commonKeySequences() {
  static const NamedKey table[] = {
      named("\x1b[1;5D", usage::kLeft, kCtrl),    named("\x1b[5D", usage::kLeft, kCtrl),
      named("\x1bOd", usage::kLeft, kCtrl),       named("\x1bO5D", usage::kLeft, kCtrl),
      named("\x1b[1;5C", usage::kRight, kCtrl),   named("\x1b[5C", usage::kRight, kCtrl),
      named("\x1bOc", usage::kRight, kCtrl),      named("\x1bO5C", usage::kRight, kCtrl),
      named("\x1b[1;5H", usage::kHome, kCtrl),    named("\x1b[7^", usage::kHome, kCtrl),
      named("\x1b[1^", usage::kHome, kCtrl),      named("\x1bO5H", usage::kHome, kCtrl),
      named("\x1b[1;5F", usage::kEnd, kCtrl),     named("\x1b[8^", usage::kEnd, kCtrl),
      named("\x1b[4^", usage::kEnd, kCtrl),       named("\x1bO5F", usage::kEnd, kCtrl),
      named("\x1b[1;5A", usage::kUp, kCtrl),      named("\x1bOa", usage::kUp, kCtrl),
      named("\x1b[1;5B", usage::kDown, kCtrl),    named("\x1bOb", usage::kDown, kCtrl),
      named("\x1b[5;5~", usage::kPageUp, kCtrl),  named("\x1b[5^", usage::kPageUp, kCtrl),
      named("\x1b[6;5~", usage::kPageDown, kCtrl), named("\x1b[6^", usage::kPageDown, kCtrl),
      named("\x1b[2;5~", usage::kInsert, kCtrl),  named("\x1b[3;5~", usage::kDelete, kCtrl),
      // The plain keys in the other cursor-key mode, and the Linux console's and rxvt's own forms.
      named("\x1b[A", usage::kUp),      named("\x1bOA", usage::kUp),     named("\x1b[B", usage::kDown),
      named("\x1bOB", usage::kDown),    named("\x1b[C", usage::kRight),  named("\x1bOC", usage::kRight),
      named("\x1b[D", usage::kLeft),    named("\x1bOD", usage::kLeft),   named("\x1b[H", usage::kHome),
      named("\x1bOH", usage::kHome),    named("\x1b[1~", usage::kHome),  named("\x1b[7~", usage::kHome),
      named("\x1b[F", usage::kEnd),     named("\x1bOF", usage::kEnd),    named("\x1b[4~", usage::kEnd),
      named("\x1b[8~", usage::kEnd),    named("\x1b[2~", usage::kInsert), named("\x1b[3~", usage::kDelete),
      named("\x1b[5~", usage::kPageUp), named("\x1b[6~", usage::kPageDown),
      named("\x1bOP", usage::function(1)),  named("\x1bOQ", usage::function(2)),
      named("\x1bOR", usage::function(3)),  named("\x1bOS", usage::function(4)),
      named("\x1b[11~", usage::function(1)), named("\x1b[12~", usage::function(2)),
      named("\x1b[13~", usage::function(3)), named("\x1b[14~", usage::function(4)),
      named("\x1b[[A", usage::function(1)), named("\x1b[[B", usage::function(2)),
      named("\x1b[[C", usage::function(3)), named("\x1b[[D", usage::function(4)),
      named("\x1b[[E", usage::function(5)),
  };
  return table;
}

DecodedKey KeyDecoder::decodeCharacter(char32_t c) const {
  switch (c) {
    case 3: return {DecodedKey::Kind::Interrupt, {}};
    case 0x1A: return {DecodedKey::Kind::Suspend, {}};
    // Terminals send DEL (or Ctrl+H) for the Backspace key, which the PC reports as Ctrl+H.
    case 0x7F: return pcKey(usage::kBackspace);
    // A NUL is what Ctrl+Space (and Ctrl+@) type.
    case 0: return pcKey(usage::kSpace, kCtrl);
    default: break;
  }
  if (c < 0x80) return key(std::string(1, static_cast<char>(c)));
  const std::uint8_t byte = unicodeToCp437(c);
  if (byte == '?') return {};  // not on the PC's keyboard
  return key(std::string(1, static_cast<char>(byte)));
}

std::optional<DecodedKey> KeyDecoder::decodeAlt(char32_t c) {
  const std::uint16_t usage = usageOfAltCharacter(c);
  if (usage == 0) return std::nullopt;
  return pcKey(usage, kAlt);
}

DecodedKey KeyDecoder::decodeKeyCode(int code) const {
  switch (code) {
    // Shift with a cursor key is that key, as on the PC; the keypad's corners are its Home, PgUp,
    // End and PgDn, the vt220's Find and Select keys sit where Home and End are.
    case KEY_UP: case KEY_SR: return pcKey(usage::kUp);
    case KEY_DOWN: case KEY_SF: return pcKey(usage::kDown);
    case KEY_LEFT: case KEY_SLEFT: return pcKey(usage::kLeft);
    case KEY_RIGHT: case KEY_SRIGHT: return pcKey(usage::kRight);
    case KEY_HOME: case KEY_SHOME: case KEY_A1: case KEY_FIND: return pcKey(usage::kHome);
    case KEY_END: case KEY_SEND: case KEY_C1: case KEY_SELECT: return pcKey(usage::kEnd);
    case KEY_PPAGE: case KEY_SPREVIOUS: case KEY_A3: return pcKey(usage::kPageUp);
    case KEY_NPAGE: case KEY_SNEXT: case KEY_C3: return pcKey(usage::kPageDown);
    case KEY_IC: case KEY_SIC: return pcKey(usage::kInsert);
    case KEY_DC: case KEY_SDC: return pcKey(usage::kDelete);
    case KEY_BACKSPACE: return pcKey(usage::kBackspace);
    case KEY_ENTER: return pcKey(usage::kKeypadEnter);
    case KEY_BTAB: return pcKey(usage::kTab, kShift);
    case KEY_RESIZE: return {DecodedKey::Kind::Resize, {}};
    default: break;
  }
  if (code >= KEY_F0 && code <= KEY_F(63)) return functionKey(code - KEY_F0);
  return {};
}

void KeyDecoder::learnSequence(std::string bytes, std::string k) {
  if (bytes.size() < 2 || bytes[0] != kEsc) return;  // single bytes are characters
  for (const NamedKey& known : sequences_)
    if (known.name == bytes) return;
  sequences_.push_back({std::move(bytes), std::move(k)});
}

void KeyDecoder::feed(std::string_view bytes, std::vector<DecodedKey>& keys) {
  pending_.append(bytes);
  while (pending() && decodeFront(keys, false)) {
  }
}

void KeyDecoder::expire(std::vector<DecodedKey>& keys) {
  while (pending()) decodeFront(keys, true);
}

bool KeyDecoder::decodeFront(std::vector<DecodedKey>& keys, bool final) {
  if (inString_) return skipString(final);
  const auto byte = static_cast<unsigned char>(pending_[0]);
  if (byte == kEsc) return decodeEscape(keys, final);
  if (byte >= 0x80) return decodeMultibyte(keys, final);
  keys.push_back(decodeCharacter(byte));
  drop(1);
  return true;
}

const NamedKey* KeyDecoder::longestLearned(bool& couldGrow) const {
  const NamedKey* longest = nullptr;
  couldGrow = false;
  for (const NamedKey& known : sequences_) {
    if (known.name.size() > pending_.size()) {
      if (known.name.compare(0, pending_.size(), pending_) == 0) couldGrow = true;
    } else if ((longest == nullptr || known.name.size() > longest->name.size()) &&
               pending_.compare(0, known.name.size(), known.name) == 0) {
      longest = &known;
    }
  }
  return longest;
}

bool KeyDecoder::decodeEscape(std::vector<DecodedKey>& keys, bool final) {
  bool couldGrow = false;
  const NamedKey* learned = longestLearned(couldGrow);
  if (couldGrow && !final) return false;
  if (learned != nullptr) {
    keys.push_back(key(learned->key));
    drop(learned->name.size());
    return true;
  }
  if (pending_.size() == 1) {
    if (!final) return false;
    keys.push_back(key(keys::Escape));  // the Esc key alone
    drop(1);
    return true;
  }
  const auto at = [this](std::size_t i) { return static_cast<unsigned char>(pending_[i]); };
  const unsigned char introducer = at(1);
  // Esc and one character, with nothing behind them in the escape delay: a key typed with Alt.
  const auto altKey = [&] {
    if (auto alt = decodeAlt(introducer)) {
      keys.push_back(*alt);
      drop(2);
    } else {
      keys.push_back(key(keys::Escape));
      drop(1);
    }
    return true;
  };
  switch (introducer) {
    case '[':
    case 'O': {
      if (pending_.size() == 2) return final ? altKey() : false;
      std::size_t i = 2;
      while (i < pending_.size() && at(i) >= 0x30 && at(i) <= 0x3F) ++i;
      while (i < pending_.size() && at(i) >= 0x20 && at(i) <= 0x2F) ++i;
      if (i == pending_.size()) {
        if (!final && i < kLongestSequence) return false;
        drop(i);  // cut short (or endless): no key can be made of it
        return true;
      }
      if (at(i) < 0x40 || at(i) > 0x7E) {
        drop(i);  // broken by a byte that has no place in a sequence, which counts on its own
        return true;
      }
      std::size_t length = i + 1;
      // An X10 mouse report: Esc [ M and three bytes for the button, the column and the row.
      if (introducer == '[' && length == 3 && at(2) == 'M') {
        if (pending_.size() < 6 && !final) return false;
        length = std::min<std::size_t>(6, pending_.size());
      }
      drop(length);
      return true;
    }
    case ']':
    case 'P':
    case '_':
    case '^':
    case 'X':
      if (pending_.size() == 2) return final ? altKey() : false;
      drop(2);
      inString_ = true;
      return true;
    case kEsc:
      keys.push_back(key(keys::Escape));
      drop(1);
      return true;
    default:
      if (introducer >= 0x80) {
        keys.push_back(key(keys::Escape));
        drop(1);
        return true;
      }
      return altKey();
  }
}

bool KeyDecoder::skipString(bool final) {
  // The string's bytes are dropped as they come, so an answer of any length keeps nothing.
  std::size_t i = 0;
  for (; i < pending_.size(); ++i) {
    const char c = pending_[i];
    if (c == '\a') {
      drop(i + 1);
      inString_ = false;
      return true;
    }
    if (c == kEsc) {
      if (i + 1 == pending_.size()) break;
      // ST ends the string; any other Esc begins something new, and the string was cut short.
      drop(pending_[i + 1] == '\\' ? i + 2 : i);
      inString_ = false;
      return true;
    }
  }
  drop(i);
  if (final) {
    pending_.clear();
    inString_ = false;  // never ended: typing goes on after the escape delay
  }
  return final;
}

bool KeyDecoder::decodeMultibyte(std::vector<DecodedKey>& keys, bool final) {
  char32_t character = 0;
  std::size_t length = 0;
  bool incomplete = false;
  if (charset_ == Charset::Utf8) {
    const auto lead = static_cast<unsigned char>(pending_[0]);
    // The length a lead byte announces and the range of the byte after it (which rules out
    // overlong forms, surrogates and code points beyond U+10FFFF).
    std::size_t expected = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      expected = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      expected = 3;
      low = lead == 0xE0 ? 0xA0 : 0x80;
      high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      expected = 4;
      low = lead == 0xF0 ? 0x90 : 0x80;
      high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    if (expected > 0) {
      character = lead & (expected == 2 ? 0x1F : expected == 3 ? 0x0F : 0x07);
      for (std::size_t i = 1; i < expected; ++i) {
        if (i == pending_.size()) {
          incomplete = true;
          break;
        }
        const auto next = static_cast<unsigned char>(pending_[i]);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) break;
        character = (character << 6) | (next & 0x3F);
        if (i + 1 == expected) length = expected;
      }
    }
  } else {
    std::mbstate_t state{};
    wchar_t wide = 0;
    const std::size_t result = std::mbrtowc(&wide, pending_.data(), pending_.size(), &state);
    if (result == static_cast<std::size_t>(-2)) {
      incomplete = pending_.size() < MB_LEN_MAX;
    } else if (result != static_cast<std::size_t>(-1) && result != 0) {
      length = result;
      character = static_cast<char32_t>(wide);
    }
  }
  if (incomplete && !final) return false;
  if (length == 0) {
    drop(1);  // the bad byte alone: what follows it is decoded afresh
    return true;
  }
  keys.push_back(decodeCharacter(character));
  drop(length);
  return true;
}

}  // namespace haulaby
