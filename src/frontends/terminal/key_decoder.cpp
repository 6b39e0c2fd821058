#include "frontends/terminal/key_decoder.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <curses.h>
#include <cwchar>
#include <vector>

#include "console/cp437.hpp"
#include "console/keys.hpp"

namespace haulaby {

namespace {

DecodedKey key(std::string k) { return {DecodedKey::Kind::Key, std::move(k)}; }

constexpr char kEsc = '\x1b';
// A control sequence longer than this is no key and no report a terminal sends: it is dropped
// rather than waited for.
constexpr std::size_t kLongestSequence = 64;

// PC scan codes of the Ctrl and Alt cursor keys, in the order Left Right Up Down Home End PgUp PgDn Ins Del.
constexpr std::array<unsigned char, 10> kCtrlScans = {115, 116, 141, 145, 119, 117, 132, 118, 146, 147};
constexpr std::array<unsigned char, 10> kAltScans = {155, 157, 152, 160, 151, 159, 153, 161, 162, 163};

std::vector<NamedKey> makeTerminfoKeyNames() {
  const std::array<const char*, 10> bases = {"kLFT", "kRIT", "kUP", "kDN", "kHOM", "kEND", "kPRV", "kNXT", "kIC", "kDC"};
  std::vector<NamedKey> table;
  // Ctrl+Shift gives the Ctrl key and Alt+Shift the Alt key, as the PC's keyboard does.
  for (const char suffix : {'5', '6', '3', '4'}) {
    const auto& scans = (suffix == '5' || suffix == '6') ? kCtrlScans : kAltScans;
    for (std::size_t i = 0; i < bases.size(); ++i) table.push_back({bases[i] + std::string(1, suffix), keys::extended(scans[i])});
  }
  return table;
}

// The PC scan code of ncurses' function key n, by the xterm convention that most terminals follow:
// F13..F24 are Shift+F1..F12, F25..F36 Ctrl+F1..F12, F49..F60 Alt+F1..F12.
int functionKeyScan(int n) {
  auto scan = [](int index, int firstTen, int elevenTwelve) {
    return index < 10 ? firstTen + index : elevenTwelve + (index - 10);
  };
  if (n >= 1 && n <= 12) return scan(n - 1, 59, 133);
  if (n >= 13 && n <= 24) return scan(n - 13, 84, 135);
  if (n >= 25 && n <= 36) return scan(n - 25, 94, 137);
  if (n >= 49 && n <= 60) return scan(n - 49, 104, 139);
  return 0;
}

}  // namespace

std::span<const NamedKey> terminfoKeyNames() {
  static const std::vector<NamedKey> table = makeTerminfoKeyNames();
  return table;
}

std::span<const NamedKey> commonKeySequences() {
  static const NamedKey table[] = {
      {"\x1b[1;5D", keys::CtrlLeft},  {"\x1b[5D", keys::CtrlLeft},    {"\x1bOd", keys::CtrlLeft},
      {"\x1bO5D", keys::CtrlLeft},    {"\x1b[1;5C", keys::CtrlRight}, {"\x1b[5C", keys::CtrlRight},
      {"\x1bOc", keys::CtrlRight},    {"\x1bO5C", keys::CtrlRight},   {"\x1b[1;5H", keys::CtrlHome},
      {"\x1b[7^", keys::CtrlHome},    {"\x1b[1^", keys::CtrlHome},    {"\x1bO5H", keys::CtrlHome},
      {"\x1b[1;5F", keys::CtrlEnd},   {"\x1b[8^", keys::CtrlEnd},     {"\x1b[4^", keys::CtrlEnd},
      {"\x1bO5F", keys::CtrlEnd},     {"\x1b[1;5A", keys::extended(141)}, {"\x1bOa", keys::extended(141)},
      {"\x1b[1;5B", keys::extended(145)}, {"\x1bOb", keys::extended(145)},
      {"\x1b[5;5~", keys::extended(132)}, {"\x1b[5^", keys::extended(132)},
      {"\x1b[6;5~", keys::extended(118)}, {"\x1b[6^", keys::extended(118)},
      {"\x1b[2;5~", keys::extended(146)}, {"\x1b[3;5~", keys::extended(147)},
      // The plain keys in the other cursor-key mode, and the Linux console's and rxvt's own forms.
      {"\x1b[A", keys::Up},     {"\x1bOA", keys::Up},       {"\x1b[B", keys::Down},   {"\x1bOB", keys::Down},
      {"\x1b[C", keys::Right},  {"\x1bOC", keys::Right},    {"\x1b[D", keys::Left},   {"\x1bOD", keys::Left},
      {"\x1b[H", keys::Home},   {"\x1bOH", keys::Home},     {"\x1b[1~", keys::Home},  {"\x1b[7~", keys::Home},
      {"\x1b[F", keys::End},    {"\x1bOF", keys::End},      {"\x1b[4~", keys::End},   {"\x1b[8~", keys::End},
      {"\x1b[2~", keys::Insert}, {"\x1b[3~", keys::Delete}, {"\x1b[5~", keys::PageUp}, {"\x1b[6~", keys::PageDown},
      {"\x1bOP", keys::function(1)}, {"\x1bOQ", keys::function(2)}, {"\x1bOR", keys::function(3)},
      {"\x1bOS", keys::function(4)}, {"\x1b[11~", keys::function(1)}, {"\x1b[12~", keys::function(2)},
      {"\x1b[13~", keys::function(3)}, {"\x1b[14~", keys::function(4)}, {"\x1b[[A", keys::function(1)},
      {"\x1b[[B", keys::function(2)}, {"\x1b[[C", keys::function(3)}, {"\x1b[[D", keys::function(4)},
      {"\x1b[[E", keys::function(5)},
  };
  return table;
}

DecodedKey KeyDecoder::decodeCharacter(char32_t c) const {
  switch (c) {
    case 3: return {DecodedKey::Kind::Interrupt, {}};
    case 0x1A: return {DecodedKey::Kind::Suspend, {}};
    // Terminals send DEL (or Ctrl+H) for the Backspace key, which the PC reports as Ctrl+H.
    case 0x7F: return key(keys::Backspace);
    // A NUL typed (Ctrl+Space, Ctrl+@) is the PC's extended key 3; a lone zero character is no key.
    case 0: return key(keys::extended(3));
    default: break;
  }
  if (c < 0x80) return key(std::string(1, static_cast<char>(c)));
  const std::uint8_t byte = unicodeToCp437(c);
  if (byte == '?') return {};  // not on the PC's keyboard
  return key(std::string(1, static_cast<char>(byte)));
}

std::optional<DecodedKey> KeyDecoder::decodeAlt(char32_t c) {
  // PC scan codes of the letters A..Z and of the digits 1..9, 0.
  static constexpr unsigned char kLetterScans[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                     49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  if (c >= U'a' && c <= U'z') return key(keys::extended(kLetterScans[c - U'a']));
  if (c >= U'A' && c <= U'Z') return key(keys::extended(kLetterScans[c - U'A']));
  if (c >= U'1' && c <= U'9') return key(keys::extended(static_cast<unsigned char>(120 + (c - U'1'))));
  if (c == U'0') return key(keys::extended(129));
  if (c == U'-') return key(keys::extended(130));
  if (c == U'=') return key(keys::extended(131));
  return std::nullopt;
}

DecodedKey KeyDecoder::decodeKeyCode(int code) const {
  switch (code) {
    case KEY_UP: case KEY_SR: return key(keys::Up);
    case KEY_DOWN: case KEY_SF: return key(keys::Down);
    case KEY_LEFT: case KEY_SLEFT: return key(keys::Left);
    case KEY_RIGHT: case KEY_SRIGHT: return key(keys::Right);
    case KEY_HOME: case KEY_SHOME: case KEY_A1: case KEY_FIND: return key(keys::Home);
    case KEY_END: case KEY_SEND: case KEY_C1: case KEY_SELECT: return key(keys::End);
    case KEY_PPAGE: case KEY_SPREVIOUS: case KEY_A3: return key(keys::PageUp);
    case KEY_NPAGE: case KEY_SNEXT: case KEY_C3: return key(keys::PageDown);
    case KEY_IC: case KEY_SIC: return key(keys::Insert);
    case KEY_DC: case KEY_SDC: return key(keys::Delete);
    case KEY_BACKSPACE: return key(keys::Backspace);
    case KEY_ENTER: return key(keys::Enter);
    case KEY_BTAB: return key(keys::extended(15));
    case KEY_RESIZE: return {DecodedKey::Kind::Resize, {}};
    default: break;
  }
  if (code >= KEY_F0 && code <= KEY_F(63)) {
    const int scan = functionKeyScan(code - KEY_F0);
    if (scan == 0) return {};
    return key(keys::extended(static_cast<unsigned char>(scan)));
  }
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
