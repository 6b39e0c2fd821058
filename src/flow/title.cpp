/*
 * Draws the title screen, plays one of three tunes and seeds the random source twice. The first
 * seed comes from the clock and must be set before the tune, which is itself chosen by random
 * draws. The second is the number on show when the player presses the space bar, and it replaces
 * the first for the game that follows. The last step draws the header for the instructions
 * question, which the instruction pages use again when they end.
 */
#include "flow/title.hpp"

#include <array>
#include <string>
#include <string_view>

#include "console/cp437.hpp"
#include "console/int16.hpp"
#include "console/note_table.hpp"
#include "console/tune_player.hpp"
#include "flow/header.hpp"

namespace haulaby {
namespace {

// One letter of the logo: ten rows of at most ten characters, double-line outlines with strokes two wide.
using Letter = std::array<std::string_view, 10>;

constexpr Letter kLetterH = {
    "╔══╗  ╔══╗", "║  ║  ║  ║", "║  ║  ║  ║", "║  ╚══╝  ║", "║  ╔══╗  ║",
    "║  ║  ║  ║", "║  ║  ║  ║", "║  ║  ║  ║", "║  ║  ║  ║", "╚══╝  ╚══╝"};
constexpr Letter kLetterA = {
    "╔════════╗", "║  ╔══╗  ║", "║  ║  ║  ║", "║  ╚══╝  ║", "║  ╔══╗  ║",
    "║  ║  ║  ║", "║  ║  ║  ║", "║  ║  ║  ║", "║  ║  ║  ║", "╚══╝  ╚══╝"};
constexpr Letter kLetterU = {
    "╔══╗  ╔══╗", "║  ║  ║  ║", "║  ║  ║  ║", "║  ║  ║  ║", "║  ║  ║  ║",
    "║  ║  ║  ║", "║  ║  ║  ║", "║  ╚══╝  ║", "║        ║", "╚════════╝"};
constexpr Letter kLetterL = {
    "╔══╗", "║  ║", "║  ║", "║  ║", "║  ║",
    "║  ║", "║  ║", "║  ╚═════╗", "║        ║", "╚════════╝"};
constexpr Letter kLetterB = {
    "╔═══════╗", "║  ╔══╗ ║", "║  ║  ║ ║", "║  ╚══╝ ╚╗", "║  ╔══╗  ║",
    "║  ║  ║  ║", "║  ║  ║  ║", "║  ║  ║  ║", "║  ╚══╝  ║", "╚════════╝"};
constexpr Letter kLetterY = {
    "╔══╗  ╔══╗", "║  ║  ║  ║", "║  ║  ║  ║", "║  ╚══╝  ║", "╚══╗  ╔══╝",
    "   ║  ║", "   ║  ║", "   ║  ║", "   ║  ║", "   ╚══╝"};

// The title's seven letters, one cell each.
constexpr std::array<const Letter*, 7> kLogo = {&kLetterH, &kLetterA, &kLetterU, &kLetterL,
                                                &kLetterA, &kLetterB, &kLetterY};

// Places the letters inside the frame: they fill rows 5 to 14, between the frame's rows 4 and 15,
// and the last one starts at column 3 + 66 = 69 and ends by column 78. Short rows are not padded,
// so the screen behind them must already be clear.
void drawLogo(Console& c) {
  c.setColors(14);
  for (std::size_t cell = 0; cell < kLogo.size(); ++cell) {
    const int column = 3 + 11 * static_cast<int>(cell);
    for (int row = 0; row < 10; ++row) {
      c.moveCursor(5 + row, column);
      c.screen().writeText(utf8ToCp437((*kLogo[cell])[row]));
    }
  }
}

// Takes a string rather than a character because a frame piece such as "═" is three bytes in
// UTF-8, and the std::string fill constructor repeats single bytes only.
std::string repeated(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

void drawFrameAndCreditBox(Console& c) {
  c.setColors(11);
  auto at = [&c](int row, int column, const std::string& utf8) {
    c.moveCursor(row, column);
    c.printOn({utf8ToCp437(utf8)});
  };
  at(4, 1, "╔" + repeated("═", 78) + "╗");
  for (int row = 5; row <= 14; ++row) {
    at(row, 1, "║");
    at(row, 80, "║");
  }
  // The pieces add up to 80 columns, 1 + 37 + 4 + 37 + 1. The gap falls on columns 40 and 41,
  // where the next row has "by".
  at(15, 1, "╚" + repeated("═", 37) + "╗  ╔" + repeated("═", 37) + "╝");
  at(16, 31, "╔═══════╝by╚═══════╗");
  at(17, 31, "║     Quennimore   ║");
  at(18, 29, "╔═╝                  ╚═╗");
  at(19, 29, "║                      ║");
  at(20, 29, "╚" + repeated("═", 22) + "╝");
}

// The seed from the wall clock "HH:MM:SS": the number read from the two characters that start at the
// second (the hour's units digit, then the colon, so only the digit counts) plus the seconds.
std::int16_t clockSeed(int secondsOfDay) {
  const int hour = secondsOfDay / 3600;
  const int seconds = secondsOfDay % 60;
  // At 14:05:37 this is 4 + 37 = 41. Over a day the seed stays between 0 and 68.
  return static_cast<std::int16_t>(hour % 10 + seconds);
}

void playTheTune(Game& game) {
  GameState& s = game.state;
  Console& c = game.console;
  // Both values are drawn again until the second is 32, which takes a draw from 0.2 up to 0.3,
  // about one in ten. The tune choice that counts is the one from that last pass.
  do {
    s.titleTuneChoice = static_cast<float>(static_cast<int>(3 * game.nextDraw()) + 1);
    s.titleDelayDraw = static_cast<std::int16_t>(static_cast<int>(10 * game.nextDraw()) + 30);
  } while (s.titleDelayDraw != 32);

  if (s.titleTuneChoice == 1) {
    // This tune plays with the table as it stood before the call, and the table is rebuilt
    // afterwards; the other tunes need it built first.
    playTitleTune(c.speaker(), 1, s.noteFrequency);
    s.noteFrequency = buildNoteTable();
    return;
  }
  c.moveCursor(19, 36);
  c.setColors(11);
  c.printOn({"ONE MOMENT!!"});
  s.noteFrequency = buildNoteTable();
  c.moveCursor(19, 36);
  // Twelve blanks cover exactly the twelve characters of the message and leave the box border
  // alone.
  c.printOn({std::string(12, ' ')});
  // Choices 2 and 3 are not told apart above; this new draw decides between the two remaining
  // tunes.
  s.randomDraw = static_cast<float>(static_cast<int>(2 * game.nextDraw()) + 1);
  playTitleTune(c.speaker(), s.randomDraw == 1 ? 2 : 3, s.noteFrequency);
}

// Seconds the space-bar wait watches for a key before it shows the next number: the number flickers,
// and the processor rests in between.
constexpr double kFlickerSeconds = 0.05;

void waitForSpaceBar(Game& game) {
  GameState& s = game.state;
  Console& c = game.console;
  c.setColors(14);
  c.moveCursor(22, 28);
  c.printOn({"Press SPACE BAR to go on..."});
  c.setColors(10);
  for (;;) {
    c.moveCursor(19, 38);
    // Emptied on every pass, so a space pressed earlier is not taken as the answer to the new
    // number.
    c.discardTypeAhead();
    s.seedCandidate = static_cast<std::int16_t>(static_cast<int>(10000 * game.nextDraw()) + 1);
    c.printLine({s.seedCandidate});
    s.keyPressed = c.pollKeyWithin(kFlickerSeconds, " ");
    if (s.keyPressed == " ") {
      // The numbers follow from the clock seed, but how many go by before the key is pressed
      // depends on the player, and that varies the game's seed between 1 and 10,000.
      game.random.seed(s.seedCandidate);
      return;
    }
  }
}

}  // namespace

void showTitle(Game& game) {
  Console& c = game.console;
  drawLogo(c);
  drawFrameAndCreditBox(c);
  c.discardTypeAhead();
  game.random.seed(clockSeed(c.timeOfDaySeconds()));
  playTheTune(game);
  waitForSpaceBar(game);
  pause(game, 4);
  showQuestionHeader(game);
}

void showQuestionHeader(Game& game) {
  Console& c = game.console;
  GameState& s = game.state;
  c.setColors(14, 1, 10);
  c.clearScreen();
  addToInt16(s.instructionsAsked, 1);
  // Set here for askInstructions to print after its question, so this must run before each asking.
  s.againSuffix = s.instructionsAsked > 1 ? " AGAIN" : "";
  printHeader(c, {.nameColumn = 37, .authorColumn = 32, .withVersion = true});
}

}  // namespace haulaby
