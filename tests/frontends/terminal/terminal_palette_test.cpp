#include "frontends/terminal/terminal_palette.hpp"

#include <gtest/gtest.h>

namespace haulaby {
namespace {

struct PaletteCase {
  int foreground, background, colors;
  TerminalColors expected;
};

TEST(TerminalPalette, MapsPcColoursToTerminalColours) {
  const PaletteCase cases[] = {
      {7, 0, 256, {7, 0, false}},   // white on black
      {14, 1, 256, {11, 4, false}},  // yellow on blue: curses orders red-green-blue
      {6, 0, 16, {3, 0, false}},     // brown
      {10, 0, 16, {10, 0, false}},   // light green
      {0, 12, 16, {0, 9, false}},    // a bright border colour as background
      {14, 1, 8, {3, 4, true}},      // eight colours: bright is bold
      {12, 0, 8, {1, 0, true}},
      {8, 0, 8, {7, 0, false}},      // dark grey would vanish into black
      {9, 1, 8, {7, 4, false}},      // light blue on blue
      {15, 7, 8, {0, 7, false}},     // bright white on white
      // No colours: the attributes mark what the colours did.
      {7, 0, 0, {7, 0, false, false, false}},  // plain text
      {15, 0, 0, {7, 0, true, false, false}},  // a highlighted answer
      {13, 0, 0, {7, 0, true, true, false}},   // a coloured message
      {4, 0, 0, {7, 0, false, true, false}},   // a dark colour
      {14, 1, 0, {7, 0, true, false, false}},  // yellow on blue, the title's colours: only bright
      {0, 7, 0, {7, 0, false, false, true}},   // black on white
      {1, 2, 0, {7, 0, false, false, true}},   // blue on green: dark on light
  };
  for (const PaletteCase& c : cases)
    EXPECT_EQ(terminalColors(c.foreground, c.background, c.colors), c.expected)
        << c.foreground << " on " << c.background << " with " << c.colors;
}

TEST(TerminalPalette, NothingVanishesOnEightColours) {
  for (int background = 0; background < 8; ++background)
    for (int foreground = 0; foreground < 16; ++foreground) {
      if (foreground == background) continue;  // invisible on the PC too
      const TerminalColors shown = terminalColors(foreground, background, 8);
      EXPECT_NE(shown.foreground, shown.background) << foreground << " on " << background;
    }
}

}  // namespace
}  // namespace haulaby
