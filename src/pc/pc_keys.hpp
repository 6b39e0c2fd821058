#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace haulaby::pc {

// USB HID keyboard usages (page 7), the key numbers both SDL's scancodes and a browser's
// KeyboardEvent.code name: positions on the keyboard, whatever its layout.
namespace usage {
inline constexpr std::uint16_t kA = 0x04;  // .. kA + 25 is Z: see letter()
inline constexpr std::uint16_t k1 = 0x1E;  // .. k1 + 8 is 9
inline constexpr std::uint16_t k0 = 0x27;
inline constexpr std::uint16_t kEnter = 0x28;
inline constexpr std::uint16_t kEscape = 0x29;
inline constexpr std::uint16_t kBackspace = 0x2A;
inline constexpr std::uint16_t kTab = 0x2B;
inline constexpr std::uint16_t kSpace = 0x2C;
inline constexpr std::uint16_t kMinus = 0x2D;
inline constexpr std::uint16_t kEqual = 0x2E;
inline constexpr std::uint16_t kBracketLeft = 0x2F;
inline constexpr std::uint16_t kBracketRight = 0x30;
inline constexpr std::uint16_t kBackslash = 0x31;
inline constexpr std::uint16_t kF1 = 0x3A;  // .. kF1 + 9 is F10
inline constexpr std::uint16_t kF11 = 0x44;
inline constexpr std::uint16_t kF12 = 0x45;
inline constexpr std::uint16_t kPause = 0x48;
inline constexpr std::uint16_t kInsert = 0x49;
inline constexpr std::uint16_t kHome = 0x4A;
inline constexpr std::uint16_t kPageUp = 0x4B;
inline constexpr std::uint16_t kDelete = 0x4C;
inline constexpr std::uint16_t kEnd = 0x4D;
inline constexpr std::uint16_t kPageDown = 0x4E;
inline constexpr std::uint16_t kRight = 0x4F;
inline constexpr std::uint16_t kLeft = 0x50;
inline constexpr std::uint16_t kDown = 0x51;
inline constexpr std::uint16_t kUp = 0x52;
inline constexpr std::uint16_t kKeypadEnter = 0x58;
inline constexpr std::uint16_t kKeypad1 = 0x59;  // .. kKeypad1 + 8 is keypad 9
inline constexpr std::uint16_t kKeypad0 = 0x62;
inline constexpr std::uint16_t kKeypadPeriod = 0x63;

// The key of a letter, 'A'..'Z'.
constexpr std::uint16_t letter(char upperCase) { return static_cast<std::uint16_t>(kA + (upperCase - 'A')); }
// The function key Fn, 1..12.
constexpr std::uint16_t function(int n) { return static_cast<std::uint16_t>(kF1 + (n - 1)); }
}  // namespace usage

// The modifiers held with a key. Alt is the Alt key that makes the PC's Alt keys: a front end leaves
// out a right Alt that the layout uses as AltGr to type characters. numLock is the Num Lock light.
struct KeyModifiers {
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  bool numLock = false;
};

// An extended key as the game reads it: a zero character and the PC scan code.
inline std::string extendedKey(std::uint8_t scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }
inline bool isExtendedKey(std::string_view key) { return key.size() == 2 && key[0] == '\0'; }

// What a key press means to the game.
struct KeyPress {
  enum class Kind {
    None,     // nothing by itself: a character key (its text event brings the character), or a key
              // the PC keyboard has no code for
    Key,      // the game's key in `key`
    EndGame,  // Ctrl+C (and Ctrl+Break): the player ends the game
  };
  Kind kind = Kind::None;
  // One character (a code page 437 byte; Enter "\r") or, for an extended key, a zero character and
  // the PC scan code.
  std::string key;
  bool operator==(const KeyPress&) const = default;
};

// The PC's key for a key press: Enter, Esc, Backspace, Tab and Shift+Tab, the cursor and editing keys
// (also on the keypad while it is not typing digits) plain and with Ctrl or Alt, F1..F12 plain and with
// Shift, Ctrl or Alt, Ctrl+Enter, Ctrl with a letter (its control character), Alt with a letter, a digit,
// '-' or '='. Printable characters are left to the text the front end receives, so that the keyboard's
// layout decides them.
KeyPress keyForUsage(std::uint16_t hidUsage, KeyModifiers modifiers);

// The game's key for a key pressed with modifiers, as keyForUsage gives it, or "" where that is no
// key of the game (a plain character key, Ctrl+C).
std::string keyFor(std::uint16_t hidUsage, KeyModifiers modifiers = {});

// Alt+Enter (either Enter) switches a window between full screen and not; it is no key of the game.
bool togglesFullScreen(std::uint16_t hidUsage, KeyModifiers modifiers);

// The HID usage that a browser's KeyboardEvent.code names ("KeyA", "Digit1", "F5", "ArrowLeft",
// "NumpadEnter"...), or 0 for a name it does not know.
std::uint16_t usageForCode(std::string_view code);

}  // namespace haulaby::pc
