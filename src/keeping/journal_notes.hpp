#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace haulaby {

class Screen;

// What a journal carries in its comment lines besides the script, which a reader that does not know
// it ignores (a comment is a line whose first non-blank is '#'):
//
//   # haulaby 1.0.0 journal: ...            the head: the program and version that wrote it
//   # haulaby seed 58                       the game seeded its random source with 58 here
//   # haulaby screen 0123456789abcdef       the next key directive's first key was read on a screen
//                                           of this checksum
//
// The head is also the first line of every recording haulaby makes (--record).

// The program that writes journals: "haulaby 1.0.0".
std::string_view journalWriter();
// The head comment of a journal, and of a recording.
std::string journalHead();
std::string recordingHead();
// The comment of a seeding, and of a screen.
std::string seedNote(std::int16_t seed);
std::string screenNote(const Screen& screen);

// A checksum of what the player sees: every cell's character and colours, the cursor's place and the
// border colour.
std::uint64_t screenChecksum(const Screen& screen);

// A comment read as a note: the text after its '#'.
struct Note {
  enum class Kind { None, Head, Seed, Screen };
  Kind kind = Kind::None;
  std::string writer;         // Head: "haulaby 1.0.0"
  std::int16_t seed = 0;      // Seed
  std::uint64_t checksum = 0; // Screen
};
Note readNote(std::string_view comment);

}  // namespace haulaby
