#include "frontends/web/browser_keys.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/keys.hpp"
#include "frontends/web/key_modifiers.hpp"

namespace haulaby {
namespace {

using Kind = pc::KeyPress::Kind;
using test::kAlt;
using test::kCtrl;
using test::kNone;
using test::kShift;

TEST(BrowserKeys, GiveThePcKeyOrTheTypedCharacter) {
  struct Case {
    const char* code;
    const char* key;
    pc::KeyModifiers modifiers;
    std::string expected;
  };
  const Case cases[] = {
      // Characters come from the layout: the key's text, not its place.
      {"KeyA", "a", kNone, "a"},
      {"KeyA", "A", kShift, "A"},
      {"KeyQ", "a", kNone, "a"},         // AZERTY
      {"Digit2", "\xc3\xa9", kNone, "\x82"},  // AZERTY's é, code page 437's 0x82
      {"KeyQ", "@", kNone, "@"},         // AltGr+Q on a German layout: no Alt of the PC
      {"Space", " ", kNone, " "},
      {"Slash", "?", kShift, "?"},
      {"", "a", kNone, "a"},             // an on-screen keyboard may name no place
      {"", "Backspace", kNone, keys::Backspace},  // nor for the keys of its own
      {"", "Enter", kNone, keys::Enter},
      // The keys the game reads with the browser's own action prevented.
      {"F5", "F5", kNone, keys::function(5)},
      {"F1", "F1", kNone, keys::function(1)},
      {"F10", "F10", kNone, keys::function(10)},
      {"Backspace", "Backspace", kNone, keys::Backspace},
      {"Tab", "Tab", kNone, keys::Tab},
      {"Enter", "Enter", kNone, keys::Enter},
      {"NumpadEnter", "Enter", kNone, keys::Enter},
      {"Escape", "Escape", kNone, keys::Escape},
      {"ArrowLeft", "ArrowLeft", kNone, keys::Left},
      {"ArrowUp", "ArrowUp", kNone, keys::Up},
      {"Home", "Home", kCtrl, keys::CtrlHome},
      {"End", "End", kCtrl, keys::CtrlEnd},
      {"ArrowLeft", "ArrowLeft", kCtrl, keys::CtrlLeft},
      {"ArrowRight", "ArrowRight", kCtrl, keys::CtrlRight},
      {"Enter", "Enter", kCtrl, keys::CtrlEnter},
      {"KeyL", "l", kCtrl, keys::CtrlL},
      {"KeyA", "a", kAlt, keys::extended(30)},
  };
  for (const Case& c : cases) {
    const pc::KeyPress press = keyPressOf({c.code, c.key, c.modifiers});
    EXPECT_EQ(press.kind, Kind::Key) << c.code << " " << c.key;
    EXPECT_EQ(press.key, c.expected) << c.code << " " << c.key;
  }
}

TEST(BrowserKeys, LeaveToTheBrowserWhatTheGameCannotRead) {
  struct Case {
    const char* code;
    const char* key;
    pc::KeyModifiers modifiers;
  };
  const Case cases[] = {
      {"F11", "F11", kNone},                  // full screen
      {"F12", "F12", kNone},                  // the browser's tools
      {"KeyE", "\xe2\x82\xac", kNone},        // the euro sign: not in code page 437
      {"Quote", "Dead", kNone},               // a dead key, whose character comes with the next key
      {"ShiftLeft", "Shift", kShift},
      {"Digit1", "1", kCtrl},                 // Ctrl with a key that is no PC key types nothing
      {"Unidentified", "Unidentified", kNone},
      {"", "Unidentified", kNone},            // Android's keyboards (key code 229): the text field brings it
      {"", "Process", kNone},                 // an input method at work
  };
  for (const Case& c : cases) EXPECT_EQ(keyPressOf({c.code, c.key, c.modifiers}).kind, Kind::None) << c.code;
}

TEST(BrowserKeys, CtrlCEndsTheGame) {
  EXPECT_EQ(keyPressOf({"KeyC", "c", kCtrl}).kind, Kind::EndGame);
}

}  // namespace
}  // namespace haulaby
