#pragma once

namespace haulaby {

// How a PC colour pair appears on a terminal: curses colour numbers and the attributes to add.
struct TerminalColors {
  short foreground = 7;
  short background = 0;
  bool bold = false;
  bool underline = false;
  bool reverse = false;
  bool operator==(const TerminalColors&) const = default;
};

// The terminal colours for a PC foreground and background (0..15 each; blinking is the display's
// business), on a terminal that has `colors` colours. With 16 or more, the PC colours map one to one;
// with 8, a bright foreground is its dark colour in bold, and one that would vanish into a background
// of the same dark colour is shown white (black on white) instead. Without colours (fewer than 8),
// what the colours mark is marked by attributes: a bright foreground is bold, a coloured one (neither
// black, grey nor white) on black underlined, and a foreground darker than its background is shown in
// reverse.
TerminalColors terminalColors(int foreground, int background, int colors);

}  // namespace haulaby
