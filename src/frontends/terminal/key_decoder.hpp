#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace haulaby {

// What one key of the terminal means to the game.
struct DecodedKey {
  enum class Kind {
    Key,        // a key for the game's queue
    Interrupt,  // Ctrl+C: the player ends the game
    Suspend,    // Ctrl+Z: the player goes to the shell for a while
    Resize,     // the terminal changed size; never an answer
    Ignored,    // nothing the PC keyboard could have typed
  };
  Kind kind = Kind::Ignored;
  std::string key;  // the game's one- or two-character key, for Kind::Key
  bool operator==(const DecodedKey&) const = default;
};

// A terminal key that terminfo describes by a capability name (the modified cursor keys), or that
// a common terminal sends as a byte sequence its description may lack.
struct NamedKey {
  std::string name;  // a terminfo capability name ("kLFT5") or the byte sequence itself
  std::string key;   // the game's key
};

// The terminfo names of the modified keys: Ctrl (5, 6 with Shift) and Alt (3, 4 with Shift).
std::span<const NamedKey> terminfoKeyNames();

// Byte sequences that common terminals (xterm, rxvt, the Linux console, screen, tmux) send for keys a
// terminal type's description may not hold, such as Ctrl+arrows under TERM=screen.
std::span<const NamedKey> commonKeySequences();

// Turns what the terminal sends into the game's keys. The terminal reads the bytes itself, not
// through ncurses, for two reasons: a byte that is no character costs only itself (ncurses drops the
// characters that came with it), and a control sequence that is no key (a mouse report, the brackets
// of pasted text, an answer of the terminal, a focus change) is dropped whole instead of being typed,
// its Esc erasing the line. The grammar is ECMA-48's: CSI (Esc [, parameters 0x30-0x3F,
// intermediates 0x20-0x2F, a final byte 0x40-0x7E), SS3 (Esc O and a final byte), and the strings
// OSC, DCS, APC, PM and SOS, ended by BEL or ST (Esc and a backslash).
class KeyDecoder {
 public:
  // How bytes above 0x7F form characters: UTF-8, or the multibyte rules of the C library's locale.
  enum class Charset { Utf8, Locale };
  explicit KeyDecoder(Charset charset = Charset::Utf8) : charset_(charset) {}

  // A byte sequence (beginning with Esc) that this terminal sends for `key`. The first meaning
  // learned for a sequence stays: terminfo's description is learned before the common forms.
  void learnSequence(std::string bytes, std::string key);

  // Takes bytes as the terminal sent them and appends what they complete to `keys`. Bytes that
  // more bytes could still complete (an Esc, a sequence or character begun) are kept for the next call.
  void feed(std::string_view bytes, std::vector<DecodedKey>& keys);
  // Whether bytes are kept that more bytes could complete; the reader then waits the escape delay.
  bool pending() const { return !pending_.empty() || inString_; }
  // Nothing more came within the escape delay: what is kept stands for itself. A lone Esc is the
  // Esc key, Esc and a character make Alt+key, a sequence or character cut short is dropped.
  void expire(std::vector<DecodedKey>& keys);

  // A character typed, as the locale decodes it.
  DecodedKey decodeCharacter(char32_t character) const;
  // An ncurses key code: how the keys of the terminal's terminfo description are named.
  DecodedKey decodeKeyCode(int code) const;
  // A character that came right behind an Esc, in the same burst: terminals send Alt+key so. The
  // PC gives Alt+letter and Alt+digit extended keys; other characters after Esc are Esc and themselves.
  static std::optional<DecodedKey> decodeAlt(char32_t character);

 private:
  // Decodes what the kept bytes begin with, appending to `keys` and dropping the bytes used.
  // False when it needs more bytes (never when `final`, as at the end of the escape delay).
  bool decodeFront(std::vector<DecodedKey>& keys, bool final);
  bool decodeEscape(std::vector<DecodedKey>& keys, bool final);
  bool decodeMultibyte(std::vector<DecodedKey>& keys, bool final);
  bool skipString(bool final);
  // The longest learned sequence that the kept bytes begin with (null for none), and whether the
  // kept bytes are the start of a longer learned one.
  const NamedKey* longestLearned(bool& couldGrow) const;
  void drop(std::size_t count) { pending_.erase(0, count); }

  Charset charset_;
  std::vector<NamedKey> sequences_;
  std::string pending_;
  bool inString_ = false;  // inside an OSC, DCS, APC, PM or SOS string, whose bytes are dropped
};

}  // namespace haulaby
