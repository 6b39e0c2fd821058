#include "frontends/text_mode/status_text.hpp"

#include "console/cp437.hpp"
#include "pc/vga_palette.hpp"

namespace haulaby {

std::string statusCells(std::string_view utf8, std::size_t cells) {
  std::string text = utf8ToCp437(utf8);
  if (text.size() > cells) text.resize(cells);
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return text;
}

int statusTextColour(int border) {
  const pc::Rgba colour = pc::vgaColour(border);
  // The eye's weights of red, green and blue (ITU-R BT.601), out of 1000.
  const int luma = 299 * colour.red + 587 * colour.green + 114 * colour.blue;
  return luma > 128 * 1000 ? 0 : 15;
}

}  // namespace haulaby
