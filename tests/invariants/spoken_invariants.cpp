/*
 * Walks a line one UTF-8 character at a time, decoding each to its code point, and returns the
 * first broken rule together with the line. The lead byte fixes how many bytes are read and how
 * far the walk advances.
 */
#include "invariants/spoken_invariants.hpp"

namespace haulaby::invariants {

namespace {

// The length of the UTF-8 sequence that begins with this byte, 0 when none begins with it.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  // Reached by continuation bytes (0x80..0xBF) and by 0xF8 and above.
  return 0;
}

}  // namespace

std::optional<std::string> checkSpokenLine(std::string_view line) {
  const auto broken = [line](const char* what) {
    return std::string(what) + " in the spoken line '" + std::string(line) + "'";
  };
  if (line.empty()) return "an empty spoken line";
  for (std::size_t i = 0; i < line.size();) {
    const auto lead = static_cast<unsigned char>(line[i]);
    const std::size_t length = sequenceLength(lead);
    // Must come before the inner loop, which reads up to length - 1 bytes further on.
    if (length == 0 || i + length > line.size()) return broken("a broken UTF-8 sequence");
    // The mask keeps the lead's payload bits: E2 94 80 has length 3, mask 0x0F, and decodes to
    // 0x2500, which is refused below.
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(line[i + k]);
      if ((next & 0xC0) != 0x80) return broken("a broken UTF-8 sequence");
      character = (character << 6) | (next & 0x3F);
    }
    if (character < 0x20 || character == 0x7F) return broken("a control character");
    if (character >= 0x2500 && character <= 0x259F) return broken("a box-drawing character");
    i += length;
  }
  return std::nullopt;
}

}  // namespace haulaby::invariants
