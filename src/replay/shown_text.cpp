/*
 * Walks the text one UTF-8 sequence at a time and either copies it or escapes all its bytes, so
 * U+0085 becomes \xc2\x85.
 */
#include "replay/shown_text.hpp"

#include "replay/utf8.hpp"

namespace haulaby {

namespace {

void appendEscaped(std::string& out, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
}

bool isControl(char32_t character) {
  return (character < 0x20 && character != '\t') || (character >= 0x7F && character <= 0x9F);
}

}  // namespace

std::string shownText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    char32_t character = 0;
    const std::size_t length = decodeUtf8(text, character);
    // A malformed sequence costs one byte, so decoding starts again at the next: C3 41 gives \xc3
    // and then a plain A.
    const std::size_t taken = length == 0 ? 1 : length;
    if (length == 0 || isControl(character)) {
      appendEscaped(out, text.substr(0, taken));
    } else {
      out.append(text.substr(0, taken));
    }
    text.remove_prefix(taken);
  }
  return out;
}

}  // namespace haulaby
