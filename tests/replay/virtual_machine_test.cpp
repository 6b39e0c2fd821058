#include "replay/virtual_machine.hpp"

#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "replay/script_reading.hpp"
#include "replay/shown_text.hpp"

#include "console/console.hpp"
#include "console/forced_end.hpp"
#include "console/random_generator.hpp"
#include "game/game.hpp"

namespace haulaby {
namespace {

using test::read;

std::string play(const std::string& script, const std::function<void(Game&)>& game) {
  std::ostringstream out;
  playScript(read(script), out, [&](const Ports& ports) {
    Console console(ports);
    Game machineGame(console, ports.random);
    game(machineGame);
  });
  return out.str();
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

// The header and end lines of a transcript, without the screens' rows.
std::vector<std::string> headers(const std::string& transcript) {
  std::vector<std::string> result;
  for (const auto& line : lines(transcript))
    if (line.rfind("===", 0) == 0) result.push_back(line);
  return result;
}

TEST(VirtualKeys, KeysTypedAheadAreDroppedByADiscardButScriptedKeysNeverAre) {
  const std::string script = "keys a\nahead keys xy\nkeys b\n";
  struct Case {
    const char* name;
    std::function<std::string(Console&)> reads;
    const char* keysRead;
  };
  const Case cases[] = {
      {"reads without discarding",
       [](Console& c) {
         std::string keys = c.readKey();
         for (int i = 0; i < 3; ++i) keys += c.readKey();
         return keys;
       },
       "axyb"},
      {"waits after a discard",
       [](Console& c) {
         std::string keys = c.readKey();
         return keys + c.waitForKey();
       },
       "ab"},
      {"reads one, then discards",
       [](Console& c) {
         std::string keys = c.readKey();
         keys += c.readKey();
         return keys + c.waitForKey();
       },
       "axb"},
  };
  for (const Case& c : cases) {
    std::string read;
    const std::string transcript = play(script, [&](Game& game) { read = c.reads(game.console); });
    EXPECT_EQ(read, c.keysRead) << c.name;
    // The keys typed ahead print no screen; each scripted directive prints one when its key is delivered.
    EXPECT_EQ(headers(transcript), (std::vector<std::string>{"=== screen 1 before keys a at 0.0 s",
                                                             "=== screen 2 before keys b at 0.0 s",
                                                             "=== screen 3 at end at 0.0 s", "=== end: farewell"}))
        << c.name;
  }
}

TEST(VirtualKeys, ADirectiveAfterKeysTakesEffectOnceTheirLastKeyIsRead) {
  std::vector<float> draws;
  play("keys ab\nrandom 0.25\nahead keys z\nkeys c\n", [&](Game& game) {
    Console& c = game.console;
    c.readKey();  // a
    draws.push_back(game.nextDraw());
    EXPECT_EQ(c.readKey(), "b");
    draws.push_back(game.nextDraw());
    EXPECT_EQ(c.readKey(), "z");
    EXPECT_EQ(c.readKey(), "c");
  });
  RandomGenerator own;
  EXPECT_EQ(draws, (std::vector<float>{own.next(), 0.25f}));
}

TEST(VirtualKeys, TheRunEndsOutOfKeysWhenTheGameReadsWithNoScriptedKeyLeft) {
  const std::function<void(Console&)> reads[] = {
      [](Console& c) { c.waitForKey(); },
      [](Console& c) { c.pollKey(); },
      [](Console& c) { c.pollKeyWithin(0.5); },
      [](Console& c) { c.inputInteger("Speed"); },
  };
  for (const auto& readMore : reads) {
    std::string seen;
    const std::string transcript = play("keys a\nahead keys z\n", [&](Game& game) {
      seen = game.console.readKey();
      seen += game.console.readKey();
      readMore(game.console);
      seen += "!";
    });
    EXPECT_EQ(seen, "az");
    EXPECT_EQ(lines(transcript).back(), "=== end: out of keys");
  }
}

TEST(VirtualKeys, WaitingMovesTheClockOnlyWhenNoKeyCanEndTheWait) {
  test::MachineOf played("clock 23:59:58\nkeys a\n");
  VirtualClock& clock = played.machine.clock;
  VirtualKeys& keys = played.machine.keys;
  keys.waitUntil(4.0, true);  // a key is scripted: at once
  EXPECT_EQ(clock.now(), 0.0);
  keys.waitUntil(4.0, false);
  EXPECT_EQ(clock.now(), 4.0);
  EXPECT_EQ(clock.timeOfDay(), 2.0);  // across midnight
  keys.waitUntil(1.0, false);
  EXPECT_EQ(clock.now(), 4.0);  // never back
  EXPECT_THROW(keys.waitUntil(std::numeric_limits<double>::infinity(), false), std::logic_error);
  EXPECT_EQ(keys.pollKey(), "a");
  EXPECT_THROW(keys.waitUntil(9.0, true), ForcedEnd);
}

TEST(VirtualKeys, IdleReadsFindNothingWhileWaitsWithADeadlineRunToIt) {
  test::MachineOf played("keys a\nahead keys z\nidle 3\nrandom 0.25\nkeys b\n");
  VirtualClock& clock = played.machine.clock;
  VirtualKeys& keys = played.machine.keys;
  ScriptedRandom& random = played.machine.random;
  const double forever = std::numeric_limits<double>::infinity();
  EXPECT_EQ(keys.pollKey(), "a");
  EXPECT_EQ(keys.pollKey(), "z");  // keys typed ahead are read first and count no idle read
  EXPECT_EQ(keys.pollKey(), "");
  keys.waitUntil(2.0, true);
  EXPECT_EQ(clock.now(), 2.0);
  EXPECT_EQ(keys.pollKey(), "");
  keys.waitUntil(forever, true);  // ends at once
  EXPECT_EQ(clock.now(), 2.0);
  EXPECT_EQ(keys.pollKey(), "");  // the last idle read: what follows the idle takes effect
  EXPECT_EQ(random.waiting(), 1u);
  keys.waitUntil(5.0, true);  // the read found nothing, so the wait runs to its deadline
  EXPECT_EQ(clock.now(), 5.0);
  EXPECT_EQ(keys.pollKey(), "b");
  EXPECT_EQ(random.next(), 0.25f);
  EXPECT_THROW(keys.waitUntil(9.0, true), ForcedEnd);
}

// Idle reads with no key after them could only find nothing and then end the run, however many
// they are: the run ends at the first key wait that meets them. Before an idle that something
// follows, the reads are played out, two a pass as on the title screen.
TEST(VirtualKeys, IdleReadsWithNothingToTypeAfterThemEndTheRunAtTheNextKeyWait) {
  struct Case {
    const char* script;
    int passes;
    std::vector<std::string> headers;
  };
  const Case cases[] = {
      {"keys a\nidle 5\n", 1, {"=== screen 1 before keys a at 0.0 s", "=== screen 2 at end at 0.0 s"}},
      {"keys a\nidle 2147483647\n", 1, {"=== screen 1 before keys a at 0.0 s", "=== screen 2 at end at 0.0 s"}},
      {"keys a\nidle 2\nrandom 0.5\nidle 3\n", 1, {"=== screen 1 before keys a at 0.0 s", "=== screen 2 at end at 0.0 s"}},
      {"keys a\nidle 5\nahead keys z\n", 4, {"=== screen 1 before keys a at 0.0 s", "=== screen 2 at end at 1.0 s"}},
      {"keys a\nidle 5\nkeys b\n", 4,
       {"=== screen 1 before keys a at 0.0 s", "=== screen 2 before keys b at 1.5 s", "=== screen 3 at end at 1.5 s"}},
  };
  for (const Case& c : cases) {
    int passes = 0;
    const std::string transcript = play(c.script, [&](Game& game) {
      game.console.readKey();
      for (;;) {
        ++passes;
        game.console.pollKeyWithin(0.5);
      }
    });
    EXPECT_EQ(passes, c.passes) << c.script;
    std::vector<std::string> expected = c.headers;
    expected.push_back("=== end: out of keys");
    EXPECT_EQ(headers(transcript), expected) << c.script;
  }
}

TEST(ScriptedRandom, TakesTheQueueFirstAndSeedsOnlyTheGenerator) {
  ScriptedRandom random;
  random.append({0.5f, 0.75f});
  random.seed(7);
  EXPECT_EQ(random.next(), 0.5f);
  random.seed(9);
  EXPECT_EQ(random.next(), 0.75f);
  RandomGenerator seeded;
  seeded.seed(9);
  EXPECT_EQ(random.next(), seeded.next());
  EXPECT_EQ(random.taken(), 2u);
  EXPECT_EQ(random.drawn(), 3u);
}

TEST(ScriptedRandom, AfterStrictAnEmptyQueueEndsTheRun) {
  std::vector<float> draws;
  const std::string transcript = play("keys a\nrandom 0.5\nstrict\n", [&](Game& game) {
    draws.push_back(game.nextDraw());  // from the generator: strict is not yet in force
    game.console.readKey();
    draws.push_back(game.nextDraw());
    draws.push_back(game.nextDraw());
  });
  RandomGenerator own;
  EXPECT_EQ(draws, (std::vector<float>{own.next(), 0.5f}));
  EXPECT_EQ(headers(transcript), (std::vector<std::string>{"=== screen 1 before keys a at 0.0 s",
                                                           "=== screen 2 at end at 0.0 s",
                                                           "=== end: out of random values"}));
}

TEST(Transcript, WritesScreensWithTheirColoursCursorAndBorder) {
  const std::string transcript = play("clock 10:59:58\n  line  ok\n", [](Game& game) {
    Console& c = game.console;
    c.setColors(7, 0, 2);
    c.clearScreen();
    c.setColors(31, 4);
    c.printOn({"Hi"});
    c.setColors(10, 0);
    c.moveCursor(25, 78);
    c.printOn({"\xc9\xcd"});
    c.moveCursor(5, 40);
    c.timedPause(4);
    c.inputText("");
  });
  const std::vector<std::string> all = lines(transcript);
  const std::string blank(80, ' ');
  std::vector<std::string> screen = {"=== screen 1 before pause 4 at 0.0 s", "|Hi" + blank.substr(2) + "|"};
  for (int row = 2; row <= 24; ++row) screen.push_back("|" + blank + "|");
  screen.push_back("|" + blank.substr(3) + "\u2554\u2550 |");
  screen.push_back("fg vv" + std::string(78, '7'));
  for (int row = 2; row <= 24; ++row) screen.push_back("fg " + std::string(80, '7'));
  screen.push_back("fg " + std::string(77, '7') + "aa7");
  screen.push_back("bg 44" + std::string(78, '0'));
  for (int row = 2; row <= 25; ++row) screen.push_back("bg " + std::string(80, '0'));
  screen.push_back("cursor 5 40 border 2");
  ASSERT_GE(all.size(), screen.size());
  EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + screen.size()), screen);
  // 10:59:58 to 11:00:02 on the wall clock; the directive as written, without its leading blanks.
  EXPECT_EQ(headers(transcript),
            (std::vector<std::string>{"=== screen 1 before pause 4 at 0.0 s", "=== screen 2 before line  ok at 4.0 s",
                                      "=== screen 3 at end at 4.0 s", "=== end: farewell"}));
  EXPECT_EQ(all.size(), 3 * 77 + 1u);
  // "line  ok" types " ok": only the first blank separates the text.
  EXPECT_EQ(all[2 * 77 + 5], "|" + blank.substr(41) + "?  ok" + blank.substr(44) + "|");
  EXPECT_EQ(all[3 * 77 - 1], "cursor 6 1 border 2");
}

TEST(Transcript, TheFinalScreenIsTheLastOneOfAConsoleThatTheEndUnwoundThrough) {
  std::ostringstream out;
  // The console lives in storage that is overwritten as soon as it is destroyed, so a transcript
  // that still read the console's own screen at the end would show the garbage.
  alignas(Console) unsigned char storage[sizeof(Console)];
  const auto trash = [&](Console* console) {
    console->~Console();
    std::memset(storage, 0xFF, sizeof storage);
  };
  playScript(read("keys a\n"), out, [&](const Ports& ports) {
    std::unique_ptr<Console, decltype(trash)> console(new (storage) Console(ports), trash);
    console->printOn({"Last words"});
    console->waitForKey();
    console->waitForKey();
  });
  const std::vector<std::string> all = lines(out.str());
  ASSERT_EQ(all.size(), 2 * 77 + 1u);
  EXPECT_EQ(all[77], "=== screen 2 at end at 0.0 s");
  EXPECT_EQ(all[78], "|Last words" + std::string(70, ' ') + "|");
  EXPECT_EQ(all[2 * 77 - 1], "cursor 1 11 border 0");
  EXPECT_EQ(all.back(), "=== end: out of keys");
}

TEST(Transcript, ShowsEveryScreenAsWrittenWithTheCursorThePlayerSees) {
  struct Seen {
    int number;
    CursorShape cursor;
    std::string row1;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  std::ostringstream out;
  playScript(
      read("keys a\nline hi\nkeys b\n"), out,
      [](const Ports& ports) {
        Console c(ports);
        c.readKey();
        c.inputText("Name");
        c.timedPause(1);
        c.readKey();
        c.inputText("More");
      },
      [&](int number, const Screen& screen, CursorShape cursor) {
        const std::string row = screen.rowText(1);
        seen.push_back({number, cursor, row.substr(0, row.find_last_not_of(' ') + 1)});
      });
  // A key read hides the cursor, the line editor shows it, a pause hides it; the run ends in the line
  // editor, out of keys, with the cursor shown.
  const std::vector<Seen> expected{{1, CursorShape::Hidden, ""},
                                   {2, CursorShape::Normal, "Name?"},
                                   {3, CursorShape::Hidden, "Name? hi"},
                                   {4, CursorShape::Hidden, "Name? hi"},
                                   {5, CursorShape::Normal, "Name? hi"}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(headers(out.str()).size(), expected.size() + 1) << "one call for every screen of the transcript";
}

TEST(Transcript, AFaultOfTheGameIsNoEndOfTheRun) {
  std::ostringstream out;
  EXPECT_THROW(playScript(read("keys a\n"), out, [](const Ports&) { throw std::runtime_error("broken"); }), std::runtime_error);
  EXPECT_EQ(out.str().find("=== end"), std::string::npos);
}

// The end of a run is written once the game, and the console it built, are gone: the final screen is
// the one that console left, not the memory where it was.
TEST(Transcript, TheFinalScreenIsTheOneTheGoneConsoleLeft) {
  std::ostringstream out;
  playScript(read("keys a\n"), out, [](const Ports& ports) {
    auto console = std::make_unique<Console>(ports);
    console->printLine({"goodbye"});
    console->readKey();
    console.reset();
    // A console built and gone afterwards in its place changes nothing either.
    auto other = std::make_unique<Console>(ports.display, ports.keys, ports.clock, ports.audio);
    other->printLine({"somebody else"});
  });
  const std::vector<std::string> all = lines(out.str());
  ASSERT_GE(all.size(), 3u);
  EXPECT_EQ(all[all.size() - 3 * 25 - 3], "=== screen 2 at end at 0.0 s");
  EXPECT_EQ(all[all.size() - 3 * 25 - 2], "|goodbye" + std::string(73, ' ') + "|");
  EXPECT_EQ(all.back(), "=== end: farewell");
}

// A header shows the directive's control characters escaped, so that a transcript shown on a terminal
// cannot clear it or set its title; what else the directive holds stays as written.
TEST(Transcript, ShowsTheControlCharactersOfADirectiveEscaped) {
  const std::string transcript = play("keys a\x1b[2J\x1b]0;title\x07\tb\u00e9\n", [](Game& game) { game.console.readKey(); });
  EXPECT_EQ(headers(transcript).front(), "=== screen 1 before keys a\\x1b[2J\\x1b]0;title\\x07\tb\u00e9 at 0.0 s");
}

TEST(ShownText, EscapesControlCharactersAndWhatIsNoUtf8) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain text, \u2554\u2550 and \u00e9", "plain text, \u2554\u2550 and \u00e9"},
      {"a\tb", "a\tb"},
      {std::string("\0\r\n\x1b\x7f", 5), "\\x00\\x0d\\x0a\\x1b\\x7f"},
      {"\u009b2J", "\\xc2\\x9b2J"},
      {"\xff\xc3(", "\\xff\\xc3("},
      {"back\\slash", "back\\slash"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(shownText(text), shown) << text;
}

TEST(Transcript, WritesToneLengthsAsExactNumbers) {
  const std::pair<int, const char*> cases[] = {
      {254, "7.9375"}, {73, "2.28125"}, {16, "0.5"}, {128, "4"}, {1, "0.03125"}, {0, "0"}, {291, "9.09375"},
  };
  for (const auto& [length, text] : cases) EXPECT_EQ(formatTickLength(length), text) << length;
}

TEST(Transcript, WritesWhatTheGameAskedOfTheSpeaker) {
  std::ostringstream out;
  VirtualClock clock;
  Transcript transcript(out, clock);
  transcript.toneRequested(1109, 254);
  transcript.toneRequested(32767, 36);
  transcript.toneStopped();
  transcript.modeSet(SoundMode::Background);
  transcript.modeSet(SoundMode::Foreground);
  EXPECT_EQ(out.str(), "tone 1109 7.9375\ntone 32767 1.125\ntone stop\nmode background\nmode foreground\n");
}

}  // namespace
}  // namespace haulaby
