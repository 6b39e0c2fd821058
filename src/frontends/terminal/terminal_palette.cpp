#include "frontends/terminal/terminal_palette.hpp"

#include "pc/vga_palette.hpp"

namespace haulaby {

namespace {

// The PC numbers its colours blue-green-red; curses (ANSI) numbers them red-green-blue.
constexpr short kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// How light a PC colour looks (ITU-R BT.601 weights, out of 255 000).
int lightness(int colour) {
  const pc::Rgba rgb = pc::vgaColour(colour);
  return 299 * rgb.red + 587 * rgb.green + 114 * rgb.blue;
}

}  // namespace

TerminalColors terminalColors(int foreground, int background, int colors) {
  foreground &= 15;
  background &= 15;
  const short fgBase = kAnsiOfPc[foreground & 7];
  const short bgBase = kAnsiOfPc[background & 7];
  const bool bright = (foreground & 8) != 0;
  if (colors >= 16) {
    return {static_cast<short>(fgBase + (foreground & 8)), static_cast<short>(bgBase + (background & 8))};
  }
  if (colors < 8) {
    // Coloured text on black is a message set apart; on a coloured background it is the screen's
    // own colouring (the title's yellow on blue), which an underline everywhere would not mark.
    const int hue = foreground & 7;
    const bool coloured = hue != 0 && hue != 7 && background == 0;
    return {7, 0, bright, coloured, lightness(foreground) < lightness(background)};
  }
  // Many terminals do not brighten bold text, so a bright colour on its own dark colour
  // (dark grey on black, light blue on blue) would disappear.
  if (bright && fgBase == bgBase) return {static_cast<short>(bgBase == 7 ? 0 : 7), bgBase};
  return {fgBase, bgBase, bright};
}

}  // namespace haulaby
