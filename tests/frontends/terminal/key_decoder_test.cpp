#include "frontends/terminal/key_decoder.hpp"

#include <clocale>
#include <curses.h>
#include <optional>
#include <string>
#include <vector>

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

TEST(KeyDecoder, TheFirstMeaningLearnedForASequenceStays) {
  KeyDecoder decoder;
  decoder.learnSequence("\x1b[1;5F", keys::CtrlEnd);
  decoder.learnSequence("\x1b[1;5F", keys::End);  // a common form after terminfo's: terminfo wins
  decoder.learnSequence("x", keys::Up);             // a single byte is a character, never a sequence
  std::vector<DecodedKey> decoded;
  decoder.feed("\x1b[1;5Fx", decoded);
  EXPECT_EQ(decoded, (std::vector<DecodedKey>{key(keys::CtrlEnd), key("x")}));
}

// Bytes in, keys out, as the terminal reads them: a burst at a time; an empty burst stands for the
// escape delay passing with nothing read, as it does after the last one.
std::string decodeBursts(const std::vector<std::string>& bursts, KeyDecoder::Charset charset = KeyDecoder::Charset::Utf8) {
  KeyDecoder decoder(charset);
  decoder.learnSequence("\x1bOA", keys::Up);
  decoder.learnSequence("\x1b[A", keys::Up);
  decoder.learnSequence("\x1b[1;5D", keys::CtrlLeft);
  decoder.learnSequence("\x1b[3~", keys::Delete);
  decoder.learnSequence("\x1b[[A", keys::function(1));
  std::vector<DecodedKey> decoded;
  for (const std::string& burst : bursts) {
    if (burst.empty()) decoder.expire(decoded);
    else decoder.feed(burst, decoded);
  }
  decoder.expire(decoded);
  std::string out;
  for (const DecodedKey& k : decoded) {
    switch (k.kind) {
      case Kind::Key:
        if (keys::isExtended(k.key)) {
          out += "\\0\\" + std::to_string(static_cast<unsigned char>(k.key[1]));
          break;
        }
        for (unsigned char c : k.key) out += c < 0x20 || c >= 0x7F ? "\\" + std::to_string(c) : std::string(1, char(c));
        break;
      case Kind::Interrupt: out += "<interrupt>"; break;
      case Kind::Suspend: out += "<suspend>"; break;
      case Kind::Resize: out += "<resize>"; break;
      case Kind::Ignored: out += "<ignored>"; break;
    }
    out += ' ';
  }
  return out;
}

TEST(KeyDecoder, ControlSequencesThatAreNoKeysAreDroppedWhole) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"a\x1b[99;99zb"}, "a b "},                         // an unknown CSI sequence
      {{"\x1b[200~12\x1b[201~"}, "1 2 "},                  // bracketed paste keeps the text
      {{"\x1b[M !!x"}, "x "},                              // X10 mouse: three bytes follow
      {{"\x1b[M\xff\xc3\x80y"}, "y "},                     // ...of any value
      {{"\x1b[<0;12;5Mz\x1b[<0;12;5m"}, "z "},             // SGR mouse, press and release
      {{"\x1b[?1;2c\x1b[>41;354;0c"}, ""},                 // answers of the terminal
      {{"\x1b[I\x1b[O"}, ""},                              // focus in and out
      {{"\x1b[12;40R"}, ""},                               // a cursor position report
      {{"\x1bOx\x1bO1;5Pq"}, "q "},                        // SS3 keys nobody knows
      {{"\x1b]11;rgb:0000/0000/0000\x1b\\k"}, "k "},      // OSC ended by ST
      {{"\x1b]52;c;aGVsbG8=\x07k"}, "k "},                 // ...by BEL
      {{"\x1bP1$r0m\x1b\\k"}, "k "},                       // DCS
      {{"\x1b_Gi=1;OK\x1b\\k"}, "k "},                     // APC
      {{"\x1b]11;rgb:00", "00/0000\x1b", "\\k"}, "k "},   // a string in three bursts
      {{"\x1b[1", ";5", "D"}, "\\0\\115 "},                 // a key in three bursts is still the key
      {{"\x1b[", "1;5D"}, "\\0\\115 "},
      {{"\x1b[1;5Da\x1b[3~"}, "\\0\\115 a \\0\\83 "},       // known sequences among the rest
      {{"\x1b[[A"}, "\\0\\59 "},                           // the Linux console's F1, not CSI '['
      {{"\x1b[12\x1b[A"}, "\\0\\72 "},                     // a sequence broken by the next one
      {{"\x1b[1;5"}, ""},                                  // cut short: nothing to type
      {{"\x1b]0;never ended", "", "a"}, "a "},             // a string not ended by the escape delay
      {{"\x1b[" + std::string(100, '1') + "~b"}, "b "},    // long, but whole
  };
  for (const auto& [bursts, expected] : cases) EXPECT_EQ(decodeBursts(bursts), expected) << bursts[0].substr(1);
}

TEST(KeyDecoder, EscAloneIsTheEscKeyAndEscWithACharacterIsAlt) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"\x1b"}, "\\27 "},              // the lone Esc still erases the line
      {{"\x1b", "", "a"}, "\\27 a "},   // ...when nothing follows it within the escape delay
      {{"\x1b", "a"}, "\\0\\30 "},      // Alt+A, though its bytes came in two reads
      {{"\x1bx"}, "\\0\\45 "},          // Alt+X
      {{"\x1b["}, "\\27 [ "},           // Alt+[: no PC key; Esc and itself
      {{"\x1bO"}, "\\0\\24 "},          // Alt+O, not an SS3 sequence cut short
      {{"\x1b]"}, "\\27 ] "},
      {{"\x1bP"}, "\\0\\25 "},          // Alt+P, not a DCS string
      {{"\x1b\x1b"}, "\\27 \\27 "},
      {{"\x1b\xc3\xa9"}, "\\27 \\130 "}, // Esc, é
      {{"\x1b "}, "\\27   "},
  };
  for (const auto& [bursts, expected] : cases) EXPECT_EQ(decodeBursts(bursts), expected) << bursts[0].substr(1);
}

TEST(KeyDecoder, ABadByteIsDroppedAloneAndTheCharactersAroundItArrive) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"\xc3" "AB"}, "A B "},                    // a lead byte without its continuation
      {{"\xc3", "\xa9"}, "\\130 "},               // é in two bursts is still é...
      {{"\xc3", "", "x"}, "x "},                  // ...but a lead byte left alone is dropped
      {{"\x80" "a\xbf" "b"}, "a b "},             // continuation bytes alone
      {{"\xc0\xaf" "c"}, "c "},                   // an overlong form of '/'
      {{"\xed\xa0\x80" "d"}, "d "},               // a surrogate
      {{"\xf4\x90\x80\x80" "e"}, "e "},           // beyond U+10FFFF
      {{"\xe2\x82" "f"}, "f "},                   // a three-byte character cut short
      {{"\xe2\x94\x80"}, "\\196 "},               // ─ is the PC's box line
      {{"\xe4\xb8\xad" "g"}, "<ignored> g "},     // a whole character that no PC key types
      {{"\xff\x03"}, "<interrupt> "},
      {{"\x1a"}, "<suspend> "},
  };
  for (const auto& [bursts, expected] : cases) EXPECT_EQ(decodeBursts(bursts), expected);
}

TEST(KeyDecoder, InTheCLocaleBytesAboveAsciiAreDroppedOneByOne) {
  const char* const previous = std::setlocale(LC_CTYPE, nullptr);
  const std::string saved = previous != nullptr ? previous : "C";
  std::setlocale(LC_CTYPE, "C");
  EXPECT_EQ(decodeBursts({"a\xc3\xa9" "1\xc3\xbc" "2\xc2\xa3" "b"}, KeyDecoder::Charset::Locale), "a 1 2 b ");
  std::setlocale(LC_CTYPE, saved.c_str());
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
