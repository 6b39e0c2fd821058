#include "frontends/terminal/cp437_fallback.hpp"

#include <string_view>

namespace haulaby {

namespace {

// 0x00..0x1F: the PC's symbol glyphs (faces, card suits, notes, arrows).
constexpr std::string_view kLow = " oov***.#o#o+dd*><|!PS_|^v><L-^v";
// 0x80..0xFF, sixteen a row.
constexpr std::string_view kHigh =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "aBGpSsutFTOd8fen"
    "=+><()/~o..vn2# ";
static_assert(kLow.size() == 0x20 && kHigh.size() == 0x80);

}  // namespace

char cp437Lookalike(std::uint8_t byte) {
  if (byte < 0x20) return kLow[byte];
  if (byte == 0x7F) return '^';  // the house
  if (byte < 0x80) return static_cast<char>(byte);
  return kHigh[byte - 0x80];
}

}  // namespace haulaby
