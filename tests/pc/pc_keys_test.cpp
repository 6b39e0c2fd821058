/*
 * Pins down how a key press, given as a usage number and the modifiers held, becomes the bytes the
 * game reads, a request to end the game, or nothing. One large table goes through keyForUsage;
 * smaller tests cover the string-only keyFor, the full-screen switch and the step from a browser's
 * code name to a usage. That step feeds the same keyForUsage, so both kinds of press follow the
 * same modifier rules. Plain letters, digits and space give nothing here.
 */
#include "pc/pc_keys.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace haulaby::pc {
namespace {

using Kind = KeyPress::Kind;

KeyPress key(std::string k) { return {Kind::Key, std::move(k)}; }
// The zero byte is built with a count because the literal "\0" would convert to an empty string.
// So extended(72) is the two bytes 0 and 72, and a code above 127, such as 134, keeps its bit
// pattern in the char.
KeyPress extended(int scan) { return key(std::string(1, '\0') + static_cast<char>(scan)); }
const KeyPress kNone{};
// The request to end is carried by the kind, with an empty string beside it, which fits keyFor
// having nothing to give for Ctrl+C.
const KeyPress kEndGame{Kind::EndGame, {}};

constexpr KeyModifiers kPlain{};
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kCtrl{.ctrl = true};
constexpr KeyModifiers kAlt{.alt = true};
constexpr KeyModifiers kCtrlShift{.ctrl = true, .shift = true};
constexpr KeyModifiers kAltShift{.alt = true, .shift = true};
constexpr KeyModifiers kCtrlAlt{.ctrl = true, .alt = true};
constexpr KeyModifiers kNumLock{.numLock = true};
constexpr KeyModifiers kNumLockShift{.shift = true, .numLock = true};

// Labels a failing row, which would be hard to find among so many: usage 0xE0 with kCtrl reads
// "usage 0xE0 ctrl". The buffer of 8 has room for the four digits of 0xFFFF and the terminator.
std::string describe(std::uint16_t u, KeyModifiers m) {
  return "usage 0x" + [&] {
    char text[8];
    std::snprintf(text, sizeof text, "%02X", u);
    return std::string(text);
  }() + (m.ctrl ? " ctrl" : "") + (m.alt ? " alt" : "") + (m.shift ? " shift" : "") + (m.numLock ? " numlock" : "");
}

// The codes are those the terminal's key decoder gives for the same keys, and the PC BIOS's.
TEST(PcKeys, TurnsKeyPressesIntoThePcKeys) {
  struct Case {
    std::uint16_t usage;
    KeyModifiers modifiers;
    KeyPress expected;
  };
  // Usages run in sequence, so an offset picks the key: kA + 10 is K, k1 + 8 is 9 and kKeypad1 + 7
  // is keypad 8. Ctrl with a letter other than C gives its place in the alphabet (K is the
  // eleventh, 0x0b), while Alt gives a code that follows the keyboard's rows: Q is 16, A is 30 and
  // Z is 44.
  const Case cases[] = {
      {usage::kEnter, kPlain, key("\r")},
      {usage::kKeypadEnter, kPlain, key("\r")},
      {usage::kEnter, kShift, key("\r")},
      {usage::kEnter, kCtrl, key("\n")},
      {usage::kKeypadEnter, kCtrl, key("\n")},
      {usage::kEnter, kAlt, kNone},  // full screen
      {usage::kEscape, kPlain, key("\x1b")},
      {usage::kBackspace, kPlain, key("\b")},
      {usage::kBackspace, kCtrl, key("\b")},
      {usage::kTab, kPlain, key("\t")},
      {usage::kTab, kShift, extended(15)},
      {usage::kTab, kAlt, kNone},
      {usage::kLeft, kPlain, extended(75)},
      {usage::kRight, kShift, extended(77)},
      {usage::kUp, kPlain, extended(72)},
      {usage::kDown, kPlain, extended(80)},
      {usage::kHome, kPlain, extended(71)},
      {usage::kEnd, kPlain, extended(79)},
      {usage::kPageUp, kPlain, extended(73)},
      {usage::kPageDown, kPlain, extended(81)},
      {usage::kInsert, kPlain, extended(82)},
      {usage::kDelete, kPlain, extended(83)},
      {usage::kHome, kCtrl, extended(119)},
      {usage::kEnd, kCtrl, extended(117)},
      {usage::kEnd, kCtrlShift, extended(117)},
      {usage::kLeft, kCtrl, extended(115)},
      {usage::kRight, kCtrl, extended(116)},
      {usage::kUp, kCtrl, extended(141)},
      {usage::kPageUp, kCtrl, extended(132)},
      {usage::kPageDown, kCtrl, extended(118)},
      {usage::kDelete, kCtrl, extended(147)},
      {usage::kLeft, kAlt, extended(155)},
      {usage::kHome, kAltShift, extended(151)},
      {usage::kDelete, kAlt, extended(163)},
      {usage::kF1, kPlain, extended(59)},
      {usage::kF1 + 4, kPlain, extended(63)},
      {usage::kF1 + 9, kPlain, extended(68)},
      {usage::kF11, kPlain, extended(133)},
      {usage::kF12, kPlain, extended(134)},
      {usage::kF1, kShift, extended(84)},
      {usage::kF1, kCtrl, extended(94)},
      {usage::kF1 + 9, kAlt, extended(113)},
      {usage::kF12, kAlt, extended(140)},
      {usage::kA, kPlain, kNone},  // its text brings the letter
      {usage::kA, kShift, kNone},
      {usage::kA, kCtrl, key("\x01")},
      {usage::kA + 1, kCtrlShift, key("\x02")},  // Ctrl+B
      {usage::kA + 10, kCtrl, key("\x0b")},      // Ctrl+K
      {usage::kA + 25, kCtrl, key("\x1a")},
      {usage::kA + 2, kCtrl, kEndGame},  // Ctrl+C
      {usage::kPause, kCtrl, kEndGame},  // Ctrl+Break
      {usage::kPause, kPlain, kNone},
      {usage::kA + 16, kAlt, extended(16)},  // Alt+Q
      {usage::kA, kAltShift, extended(30)},
      {usage::kA + 12, kAlt, extended(50)},  // Alt+M
      {usage::kA + 25, kAlt, extended(44)},  // Alt+Z
      {usage::k1, kAlt, extended(120)},
      {usage::k1 + 8, kAlt, extended(128)},
      {usage::k0, kAlt, extended(129)},
      {usage::kMinus, kAlt, extended(130)},
      {usage::kEqual, kAlt, extended(131)},
      {usage::k1, kPlain, kNone},
      {usage::k1 + 1, kCtrl, extended(3)},  // Ctrl+@
      {usage::kSpace, kCtrl, extended(3)},
      {usage::kSpace, kPlain, kNone},
      {usage::kBracketLeft, kCtrl, key("\x1b")},
      {usage::kA, kCtrlAlt, kNone},
      {usage::kDelete, kCtrlAlt, kNone},
      // The keypad: cursor keys without Num Lock (or with it and Shift), digits (as text) otherwise.
      {usage::kKeypad1 + 7, kPlain, extended(72)},  // keypad 8
      {usage::kKeypad1 + 3, kCtrl, extended(115)},  // Ctrl+keypad 4
      {usage::kKeypad0, kPlain, extended(82)},
      {usage::kKeypadPeriod, kPlain, extended(83)},
      {usage::kKeypad1 + 4, kPlain, kNone},  // keypad 5
      {usage::kKeypad1 + 7, kNumLock, kNone},
      {usage::kKeypad1 + 7, kNumLockShift, extended(72)},
      {usage::kKeypad1 + 7, kShift, kNone},
      {usage::kKeypad1, kAlt, kNone},
      {0x39, kPlain, kNone},  // Caps Lock
      {0xE0, kCtrl, kNone},   // Ctrl itself
      {0, kPlain, kNone},
      {0xFFFF, kPlain, kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(keyForUsage(c.usage, c.modifiers), c.expected) << describe(c.usage, c.modifiers);
}

// keyFor is the key alone, for naming keys: "" wherever keyForUsage gives no key of the game.
TEST(PcKeys, KeyForGivesTheGamesKeyOrNothing) {
  // The explicit length keeps the leading zero, at which a plain literal would stop. H is 72, the
  // code for Up, and 0x86 is 134, the code for F12.
  EXPECT_EQ(keyFor(usage::kUp), std::string("\0H", 2));
  EXPECT_EQ(keyFor(usage::function(12)), std::string("\0\x86", 2));
  EXPECT_EQ(keyFor(usage::letter('L'), kCtrl), "\x0c");
  EXPECT_EQ(keyFor(usage::letter('C'), kCtrl), "");  // ends the game: no key
  EXPECT_EQ(keyFor(usage::letter('A')), "");        // a character: its text brings it
}

TEST(PcKeys, AltEnterSwitchesFullScreen) {
  EXPECT_TRUE(togglesFullScreen(usage::kEnter, kAlt));
  EXPECT_TRUE(togglesFullScreen(usage::kKeypadEnter, kAltShift));
  EXPECT_FALSE(togglesFullScreen(usage::kEnter, kPlain));
  // Shift makes no difference to the switch, but Ctrl rules it out. The table above expects no key
  // for Alt+Enter, so the press that switches the screen isn't also read by the game as Enter.
  EXPECT_FALSE(togglesFullScreen(usage::kEnter, kCtrlAlt));
  EXPECT_FALSE(togglesFullScreen(usage::kA, kAlt));
}

TEST(PcKeys, NamesBrowserKeyCodesByTheirUsage) {
  // Zero stands for no usage. Names must match exactly, case included: F0 and F13 lie outside F1
  // to F12, F01 has a leading zero, and KeyAB and Digit10 run on past a valid name.
  const std::pair<const char*, std::uint16_t> cases[] = {
      {"KeyA", usage::kA},
      {"KeyZ", usage::kA + 25},
      {"Digit1", usage::k1},
      {"Digit9", usage::k1 + 8},
      {"Digit0", usage::k0},
      {"F1", usage::kF1},
      {"F5", usage::kF1 + 4},
      {"F10", usage::kF1 + 9},
      {"F12", usage::kF12},
      {"Enter", usage::kEnter},
      {"NumpadEnter", usage::kKeypadEnter},
      {"Numpad8", usage::kKeypad1 + 7},
      {"Numpad0", usage::kKeypad0},
      {"NumpadDecimal", usage::kKeypadPeriod},
      {"ArrowLeft", usage::kLeft},
      {"ArrowUp", usage::kUp},
      {"Home", usage::kHome},
      {"PageDown", usage::kPageDown},
      {"Escape", usage::kEscape},
      {"Backspace", usage::kBackspace},
      {"Tab", usage::kTab},
      {"Space", usage::kSpace},
      {"Minus", usage::kMinus},
      {"Pause", usage::kPause},
      {"AltLeft", 0xE2},
      {"F13", 0},
      {"F0", 0},
      {"F01", 0},
      {"Keya", 0},
      {"KeyAB", 0},
      {"Digit10", 0},
      {"", 0},
      {"Unidentified", 0},
  };
  for (const auto& [code, expected] : cases) EXPECT_EQ(usageForCode(code), expected) << '"' << code << '"';
}

// A browser's key press and an SDL one give the same key through the one table.
TEST(PcKeys, ABrowserCodeReachesTheSameKeys) {
  // Each line takes both steps in turn, name to usage and then usage with modifiers to key. KeyX
  // becomes kA + 23, which with Alt gives 45, next after Z's 44.
  EXPECT_EQ(keyForUsage(usageForCode("ArrowLeft"), kCtrl), extended(115));
  EXPECT_EQ(keyForUsage(usageForCode("KeyX"), kAlt), extended(45));
  EXPECT_EQ(keyForUsage(usageForCode("KeyC"), kCtrl), kEndGame);
  EXPECT_EQ(keyForUsage(usageForCode("F10"), kPlain), extended(68));
}

}  // namespace
}  // namespace haulaby::pc
