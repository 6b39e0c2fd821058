// A small program on the real terminal for the tmux tests: what the game shows only by chance
// (a blinking speed limit) and every colour, on the same console the game uses.
//   screen 1: "PROBE ONE", the 16 colours, box characters, "Speed: 55" and a blinking "40", a
//             question with its answers' keys in white; waits for a key
//   screen 2: "PROBE TWO", nothing blinking; a typed line, then "GOT: " and the line; waits for a key
#include <cstdio>
#include <utility>

#include "console/audio_out.hpp"
#include "console/console.hpp"
#include "console/forced_end.hpp"
#include "frontends/terminal/ncurses_terminal.hpp"
#include "console/system_clock.hpp"

int main() {
  using namespace haulaby;
  SystemClock clock;
  NcursesTerminal::Opening opening = NcursesTerminal::open(clock);
  if (!opening.terminal) {
    std::fprintf(stderr, "terminal_probe: %s\n", opening.error.c_str());
    return 1;
  }
  NcursesTerminal& terminal = *opening.terminal;
  SilentAudio audio;
  Console console(terminal, terminal, clock, audio);
  try {
    console.setColors(7, 0, 4);
    console.clearScreen();
    console.printLine({"PROBE ONE"});
    for (int colour = 0; colour < 16; ++colour) {
      console.setColors(colour);
      console.printOn({std::string(1, "0123456789ABCDEF"[colour])});
    }
    console.setColors(7);
    console.printLine();
    console.printLine({"\xC9\xCD\xCB\xBB \xBA \xC8\xCD\xCA\xBC"});  // ╔═╦╗ ║ ╚═╩╝
    // As the dashboard shows them: a gauge in white, the limit blinking white; an answer's keys in white.
    console.printOn({"Speed: "});
    console.setColors(15);
    console.printOn({"55"});
    console.setColors(7);
    console.printOn({" Speed Limit: "});
    console.setColors(31);
    console.printLine({"40"});
    for (const auto& [colour, text] : {std::pair{7, "Y or N? "}, {15, "Y"}, {7, " or "}, {15, "N"}}) {
      console.setColors(colour);
      console.printOn({text});
    }
    console.setColors(7);
    console.printLine();
    console.waitForKey();

    console.clearScreen();
    console.printLine({"PROBE TWO"});
    const std::string line = console.inputText("Type");
    console.printLine({"GOT: " + line + "."});
    console.waitForKey();
  } catch (const ForcedEnd&) {
    terminal.close();
    TerminalSignals::endBySignal(terminal.endSignal());
  }
  terminal.close();
  return 0;
}
