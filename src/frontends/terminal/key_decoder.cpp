#include "frontends/terminal/key_decoder.hpp"

#include <array>
#include <curses.h>
#include <vector>

#include "console/cp437.hpp"
#include "console/keys.hpp"

namespace haulaby {

namespace {

DecodedKey key(std::string k) { return {DecodedKey::Kind::Key, std::move(k)}; }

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

void KeyDecoder::learn(int code, std::string k) { learned_[code] = std::move(k); }

DecodedKey KeyDecoder::decodeCharacter(char32_t c) const {
  switch (c) {
    case 3: return {DecodedKey::Kind::Interrupt, {}};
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
  if (const auto found = learned_.find(code); found != learned_.end()) return key(found->second);
  return {};
}

}  // namespace haulaby
