#include "pc/pc_keys.hpp"

#include <array>
#include <utility>

namespace haulaby::pc {

namespace {

KeyPress key(std::string k) { return {KeyPress::Kind::Key, std::move(k)}; }
KeyPress control(char c) { return key(std::string(1, c)); }
KeyPress extended(int scanCode) { return key(extendedKey(static_cast<std::uint8_t>(scanCode))); }

// PC scan codes of the letters A..Z, the code Alt+letter sends.
constexpr std::array<unsigned char, 26> kLetterScans = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                        49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// The cursor and editing keys, each with its scan code plain (Shift changes nothing), with Ctrl and with Alt.
struct EditingKey {
  std::uint16_t usage;
  unsigned char plain, ctrl, alt;
};
constexpr std::array<EditingKey, 10> kEditingKeys = {{
    {usage::kLeft, 75, 115, 155},
    {usage::kRight, 77, 116, 157},
    {usage::kUp, 72, 141, 152},
    {usage::kDown, 80, 145, 160},
    {usage::kHome, 71, 119, 151},
    {usage::kEnd, 79, 117, 159},
    {usage::kPageUp, 73, 132, 153},
    {usage::kPageDown, 81, 118, 161},
    {usage::kInsert, 82, 146, 162},
    {usage::kDelete, 83, 147, 163},
}};

// What the keypad's keys are while it does not type digits, as the grey keys beside it (0: keypad 5,
// which is no key then).
constexpr std::array<std::uint16_t, 11> kKeypadAsEditing = {
    usage::kEnd,  usage::kDown, usage::kPageDown, usage::kLeft,   0,           usage::kRight,
    usage::kHome, usage::kUp,   usage::kPageUp,   usage::kInsert, usage::kDelete};

// F1..F10 and F11, F12 plain, with Shift, with Ctrl and with Alt.
KeyPress functionKey(int n, const KeyModifiers& m) {
  const int row = m.alt ? 3 : m.ctrl ? 2 : m.shift ? 1 : 0;
  if (n <= 10) return extended(std::array{59, 84, 94, 104}[row] + n - 1);
  return extended(std::array{133, 135, 137, 139}[row] + n - 11);
}

KeyPress editingKey(std::uint16_t hidUsage, const KeyModifiers& m) {
  for (const EditingKey& k : kEditingKeys) {
    if (k.usage == hidUsage) return extended(m.alt ? k.alt : m.ctrl ? k.ctrl : k.plain);
  }
  return {};
}

}  // namespace

KeyPress keyForUsage(std::uint16_t u, KeyModifiers m) {
  // Ctrl+Alt combinations belong to the desktop (and to Ctrl+Alt+Del); the game has none.
  if (m.ctrl && m.alt) return {};
  if (u >= usage::kA && u < usage::kA + 26) {
    const int letter = u - usage::kA;
    if (m.ctrl) {
      if (letter == 'C' - 'A') return {KeyPress::Kind::EndGame, {}};
      return control(static_cast<char>(letter + 1));
    }
    if (m.alt) return extended(kLetterScans[letter]);
    return {};
  }
  if (u >= usage::k1 && u <= usage::k0) {
    const int index = u - usage::k1;  // 0 is the key 1, 9 the key 0
    if (m.alt) return extended(120 + index);
    // Ctrl+2 is Ctrl+@, the NUL the PC reports as extended key 3; Ctrl+6 is Ctrl+^.
    if (m.ctrl && index == 1) return extended(3);
    if (m.ctrl && index == 5) return control('\x1e');
    return {};
  }
  if (u >= usage::kF1 && u < usage::kF1 + 10) return functionKey(u - usage::kF1 + 1, m);
  if (u == usage::kF11 || u == usage::kF12) return functionKey(u == usage::kF11 ? 11 : 12, m);
  if (u >= usage::kKeypad1 && u <= usage::kKeypadPeriod) {
    // With Num Lock the keypad types digits (its text brings them) and Shift makes it the cursor keys
    // for the moment; without Num Lock it is the cursor keys and Shift makes it type digits. Alt with
    // the keypad's digits is the PC's way of typing a character by its number, which nothing here does.
    if (m.numLock != m.shift || m.alt) return {};
    const std::uint16_t editing = kKeypadAsEditing[u - usage::kKeypad1];
    return editing == 0 ? KeyPress{} : editingKey(editing, m);
  }
  switch (u) {
    case usage::kEnter:
    case usage::kKeypadEnter:
      if (m.alt) return {};  // full screen, see togglesFullScreen
      return control(m.ctrl ? '\n' : '\r');
    case usage::kEscape: return m.ctrl || m.alt ? KeyPress{} : control('\x1b');
    case usage::kBackspace: return control('\b');
    case usage::kTab:
      if (m.ctrl || m.alt) return {};
      return m.shift ? extended(15) : control('\t');
    case usage::kSpace: return m.ctrl ? extended(3) : KeyPress{};
    case usage::kMinus:
      if (m.alt) return extended(130);
      return m.ctrl ? control('\x1f') : KeyPress{};
    case usage::kEqual: return m.alt ? extended(131) : KeyPress{};
    case usage::kBracketLeft: return m.ctrl ? control('\x1b') : KeyPress{};
    case usage::kBackslash: return m.ctrl ? control('\x1c') : KeyPress{};
    case usage::kBracketRight: return m.ctrl ? control('\x1d') : KeyPress{};
    case usage::kPause: return m.ctrl ? KeyPress{KeyPress::Kind::EndGame, {}} : KeyPress{};
    default: break;
  }
  return editingKey(u, m);
}

std::string keyFor(std::uint16_t hidUsage, KeyModifiers modifiers) {
  KeyPress press = keyForUsage(hidUsage, modifiers);
  return press.kind == KeyPress::Kind::Key ? std::move(press.key) : std::string();
}

bool togglesFullScreen(std::uint16_t u, KeyModifiers m) {
  return m.alt && !m.ctrl && (u == usage::kEnter || u == usage::kKeypadEnter);
}

std::uint16_t usageForCode(std::string_view code) {
  auto numbered = [&](std::string_view prefix, int first, int last, std::uint16_t base) -> std::uint16_t {
    if (code.substr(0, prefix.size()) != prefix) return 0;
    const std::string_view rest = code.substr(prefix.size());
    int n = 0;
    if (rest.empty() || rest.size() > 2 || (rest.size() == 2 && rest[0] == '0')) return 0;
    for (char c : rest) {
      if (c < '0' || c > '9') return 0;
      n = n * 10 + (c - '0');
    }
    return n >= first && n <= last ? static_cast<std::uint16_t>(base + (n - first)) : 0;
  };
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return static_cast<std::uint16_t>(usage::kA + (code[3] - 'A'));
  if (code == "Digit0") return usage::k0;
  if (const std::uint16_t digit = numbered("Digit", 1, 9, usage::k1)) return digit;
  if (code == "Numpad0") return usage::kKeypad0;
  if (const std::uint16_t pad = numbered("Numpad", 1, 9, usage::kKeypad1)) return pad;
  if (const std::uint16_t f = numbered("F", 1, 12, usage::kF1)) return f;

  static constexpr std::pair<std::string_view, std::uint16_t> kNamed[] = {
      {"Enter", usage::kEnter},
      {"Escape", usage::kEscape},
      {"Backspace", usage::kBackspace},
      {"Tab", usage::kTab},
      {"Space", usage::kSpace},
      {"Minus", usage::kMinus},
      {"Equal", usage::kEqual},
      {"BracketLeft", usage::kBracketLeft},
      {"BracketRight", usage::kBracketRight},
      {"Backslash", usage::kBackslash},
      {"IntlHash", 0x32},
      {"Semicolon", 0x33},
      {"Quote", 0x34},
      {"Backquote", 0x35},
      {"Comma", 0x36},
      {"Period", 0x37},
      {"Slash", 0x38},
      {"CapsLock", 0x39},
      {"PrintScreen", 0x46},
      {"ScrollLock", 0x47},
      {"Pause", usage::kPause},
      {"Insert", usage::kInsert},
      {"Home", usage::kHome},
      {"PageUp", usage::kPageUp},
      {"Delete", usage::kDelete},
      {"End", usage::kEnd},
      {"PageDown", usage::kPageDown},
      {"ArrowRight", usage::kRight},
      {"ArrowLeft", usage::kLeft},
      {"ArrowDown", usage::kDown},
      {"ArrowUp", usage::kUp},
      {"NumLock", 0x53},
      {"NumpadDivide", 0x54},
      {"NumpadMultiply", 0x55},
      {"NumpadSubtract", 0x56},
      {"NumpadAdd", 0x57},
      {"NumpadEnter", usage::kKeypadEnter},
      {"NumpadDecimal", usage::kKeypadPeriod},
      {"IntlBackslash", 0x64},
      {"ContextMenu", 0x65},
      {"NumpadEqual", 0x67},
      {"IntlRo", 0x87},
      {"IntlYen", 0x89},
      {"ControlLeft", 0xE0},
      {"ShiftLeft", 0xE1},
      {"AltLeft", 0xE2},
      {"MetaLeft", 0xE3},
      {"ControlRight", 0xE4},
      {"ShiftRight", 0xE5},
      {"AltRight", 0xE6},
      {"MetaRight", 0xE7},
  };
  for (const auto& [name, hidUsage] : kNamed) {
    if (name == code) return hidUsage;
  }
  return 0;
}

}  // namespace haulaby::pc
