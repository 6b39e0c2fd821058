#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>

namespace haulaby {

// What one ncurses input event means to the game.
struct DecodedKey {
  enum class Kind {
    Key,        // a key for the game's queue
    Interrupt,  // Ctrl+C: the player ends the game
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

// Turns ncurses input into the game's keys: characters (wide, from get_wch) and key codes, the fixed
// ones of ncurses and those the terminal learned at start-up from terminfo names or defined sequences.
class KeyDecoder {
 public:
  // A key code that means `key` for this terminal.
  void learn(int code, std::string key);
  // A character typed (get_wch returned OK).
  DecodedKey decodeCharacter(char32_t character) const;
  // A key code (get_wch returned KEY_CODE_YES).
  DecodedKey decodeKeyCode(int code) const;
  // A character that came right behind an Esc, in the same burst: terminals send Alt+key so. The
  // PC gives Alt+letter and Alt+digit extended keys; other characters after Esc are Esc and themselves.
  static std::optional<DecodedKey> decodeAlt(char32_t character);

 private:
  std::unordered_map<int, std::string> learned_;
};

}  // namespace haulaby
