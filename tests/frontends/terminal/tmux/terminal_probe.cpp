// A small program on the real terminal for the tmux tests: what the game shows only by chance
// (a blinking speed limit) and every colour, on the same console the game uses.
//   screen 1: "PROBE ONE", the 16 colours, box characters, "Speed: 55" and a blinking "40", a
//             question with its answers' keys in white; waits for a key
//   screen 2: "PROBE TWO", nothing blinking; a typed line, then "GOT: " and the line; waits for a key
// With the argument "keys" it shows "KEYS" and then every key it reads, until Ctrl+C: an extended
// key as its scan code in angle brackets ("<72>" for Up), a control character as ^ and a letter
// ("^H"), a code page 437 character above ASCII as its number in braces ("{130}" for é).
#include <cstdio>
#include <string>
#include <utility>

#include "console/audio_out.hpp"
#include "console/console.hpp"
#include "console/forced_end.hpp"
#include "console/keys.hpp"
#include "frontends/terminal/ncurses_terminal.hpp"
#include "console/system_clock.hpp"

namespace {

using namespace haulaby;

std::string shown(const std::string& key) {
  if (keys::isExtended(key)) return "<" + std::to_string(static_cast<unsigned char>(key[1])) + ">";
  const auto c = static_cast<unsigned char>(key[0]);
  if (c < 0x20) return std::string("^") + static_cast<char>(c + 0x40);
  if (c >= 0x7F) return "{" + std::to_string(c) + "}";
  return key;
}

void showKeys(Console& console) {
  console.setColors(7, 0, 0);
  console.clearScreen();
  console.printLine({"KEYS"});
  for (;;) console.printOn({shown(console.readKey())});
}

void showScreens(Console& console) {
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
}

}  // namespace

int main(int argc, char** argv) {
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
    if (argc > 1 && std::string(argv[1]) == "keys") showKeys(console);
    else showScreens(console);
  } catch (const ForcedEnd&) {
    terminal.close();
    TerminalSignals::endBySignal(terminal.endSignal());
  }
  terminal.close();
  return 0;
}
