#include "frontends/terminal/key_decoder.hpp"

#include <curses.h>
#include <optional>

#include <gtest/gtest.h>

#include "console/keys.hpp"

namespace haulaby {
namespace {

using Kind = DecodedKey::Kind;

DecodedKey key(std::string k) { return {Kind::Key, std::move(k)}; }

TEST(KeyDecoder, TurnsNcursesKeyCodesIntoThePcKeys) {
  const KeyDecoder decoder;
  const std::pair<int, DecodedKey> cases[] = {
      {KEY_UP, key(keys::Up)},
      {KEY_DOWN, key(keys::Down)},
      {KEY_LEFT, key(keys::Left)},
      {KEY_RIGHT, key(keys::Right)},
      {KEY_HOME, key(keys::Home)},
      {KEY_FIND, key(keys::Home)},  // the vt220 keypad's Home
      {KEY_END, key(keys::End)},
      {KEY_SELECT, key(keys::End)},
      {KEY_PPAGE, key(keys::PageUp)},
      {KEY_NPAGE, key(keys::PageDown)},
      {KEY_IC, key(keys::Insert)},
      {KEY_DC, key(keys::Delete)},
      {KEY_SLEFT, key(keys::Left)},  // Shift+arrow is the arrow, as on the PC
      {KEY_F(1), key(keys::function(1))},
      {KEY_F(10), key(keys::function(10))},
      {KEY_F(11), key(keys::extended(133))},
      {KEY_F(13), key(keys::extended(84))},  // Shift+F1
      {KEY_F(25), key(keys::extended(94))},  // Ctrl+F1
      {KEY_BACKSPACE, key(keys::Backspace)},
      {KEY_ENTER, key(keys::Enter)},
      {KEY_BTAB, key(keys::extended(15))},
      {KEY_RESIZE, {Kind::Resize, ""}},
      {KEY_MOUSE, {}},
      {KEY_F(40), {}},
      {0x3456, {}},  // a code nobody taught it
  };
  for (const auto& [code, expected] : cases) EXPECT_EQ(decoder.decodeKeyCode(code), expected) << code;
}

TEST(KeyDecoder, TurnsCharactersIntoCodePage437Keys) {
  const KeyDecoder decoder;
  const std::pair<char32_t, DecodedKey> cases[] = {
      {U'a', key("a")},
      {U'Z', key("Z")},
      {U' ', key(keys::Space)},
      {U'\r', key(keys::Enter)},
      {U'\n', key(keys::CtrlEnter)},
      {U'\t', key(keys::Tab)},
      {0x1B, key(keys::Escape)},
      {0x7F, key(keys::Backspace)},  // what most terminals send for Backspace
      {0x08, key(keys::Backspace)},
      {0x02, key(keys::CtrlB)},
      {0x0B, key(keys::CtrlK)},
      {0x03, {Kind::Interrupt, ""}},
      {0x00, key(keys::extended(3))},
      {U'\u00E9', key("\x82")},  // é
      {U'\u00A3', key("\x9C")},  // £
      {U'\u4E2D', {}},           // not on a PC keyboard
      {U'\u0085', {}},
  };
  for (const auto& [character, expected] : cases)
    EXPECT_EQ(decoder.decodeCharacter(character), expected) << static_cast<unsigned>(character);
}

TEST(KeyDecoder, AltWithALetterOrDigitIsThePcsExtendedKey) {
  const std::pair<char32_t, std::optional<DecodedKey>> cases[] = {
      {U'q', key(keys::extended(16))}, {U'A', key(keys::extended(30))}, {U'm', key(keys::extended(50))},
      {U'z', key(keys::extended(44))}, {U'1', key(keys::extended(120))}, {U'0', key(keys::extended(129))},
      {U'=', key(keys::extended(131))}, {U' ', std::nullopt},           {U'[', std::nullopt},
  };
  for (const auto& [character, expected] : cases)
    EXPECT_EQ(KeyDecoder::decodeAlt(character), expected) << static_cast<char>(character);
}

TEST(KeyDecoder, LearnedCodesAddToTheFixedOnes) {
  KeyDecoder decoder;
  decoder.learn(0x3001, keys::CtrlEnd);
  decoder.learn(KEY_UP, keys::CtrlHome);  // ncurses' own codes keep their meaning
  EXPECT_EQ(decoder.decodeKeyCode(0x3001), key(keys::CtrlEnd));
  EXPECT_EQ(decoder.decodeKeyCode(KEY_UP), key(keys::Up));
  EXPECT_EQ(decoder.decodeKeyCode(0x3002), DecodedKey{});
}

TEST(KeyDecoder, KnowsTheTerminfoNamesAndCommonFormsOfTheCtrlKeys) {
  auto lookup = [](std::span<const NamedKey> table, const std::string& name) {
    for (const NamedKey& named : table)
      if (named.name == name) return named.key;
    return std::string("missing");
  };
  EXPECT_EQ(lookup(terminfoKeyNames(), "kLFT5"), keys::CtrlLeft);
  EXPECT_EQ(lookup(terminfoKeyNames(), "kRIT5"), keys::CtrlRight);
  EXPECT_EQ(lookup(terminfoKeyNames(), "kHOM5"), keys::CtrlHome);
  EXPECT_EQ(lookup(terminfoKeyNames(), "kEND5"), keys::CtrlEnd);
  EXPECT_EQ(lookup(terminfoKeyNames(), "kEND6"), keys::CtrlEnd);  // Ctrl+Shift+End
  EXPECT_EQ(lookup(commonKeySequences(), "\x1b[1;5F"), keys::CtrlEnd);
  EXPECT_EQ(lookup(commonKeySequences(), "\x1bOd"), keys::CtrlLeft);
  for (const NamedKey& named : commonKeySequences()) {
    EXPECT_EQ(named.name[0], '\x1b');
    EXPECT_TRUE(keys::isExtended(named.key)) << named.name.substr(1);
  }
}

}  // namespace
}  // namespace haulaby
