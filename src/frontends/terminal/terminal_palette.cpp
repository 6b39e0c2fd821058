#include "frontends/terminal/terminal_palette.hpp"

namespace haulaby {

namespace {

// The PC numbers its colours blue-green-red; curses (ANSI) numbers them red-green-blue.
constexpr short kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

TerminalColors terminalColors(int foreground, int background, int colors) {
  foreground &= 15;
  background &= 15;
  const short fgBase = kAnsiOfPc[foreground & 7];
  const short bgBase = kAnsiOfPc[background & 7];
  if (colors >= 16) {
    return {static_cast<short>(fgBase + (foreground & 8)), static_cast<short>(bgBase + (background & 8)), false};
  }
  const bool bright = (foreground & 8) != 0;
  // Many terminals do not brighten bold text, so a bright colour on its own dark colour
  // (dark grey on black, light blue on blue) would disappear.
  if (bright && fgBase == bgBase) return {static_cast<short>(bgBase == 7 ? 0 : 7), bgBase, false};
  return {fgBase, bgBase, bright};
}

}  // namespace haulaby
