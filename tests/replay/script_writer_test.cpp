#include "replay/script_writer.hpp"

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "replay/script_reading.hpp"

#include "console/console.hpp"
#include "console/forced_end.hpp"
#include "console/keys.hpp"
#include "console/random_generator.hpp"
#include "game/game.hpp"
#include "replay/recording_keys.hpp"
#include "replay/recording_random.hpp"
#include "replay/virtual_machine.hpp"

namespace haulaby {
namespace {

using test::read;

// What a game saw: every read (a key, or "-" for none), every draw, and the last screen.
struct Seen {
  std::vector<std::string> reads;
  std::vector<float> draws;
  std::vector<std::string> lastScreen;
  bool operator==(const Seen&) const = default;
};

// A small game that reads as the real one does: a flickering number until the space bar, a discard
// that drops keys typed ahead, single keys, a line with editing, extended and control keys.
void smallGame(Game& game, Seen& seen) {
  Console& c = game.console;
  auto draw = [&] {
    const float value = game.nextDraw();
    seen.draws.push_back(value);
    return value;
  };
  auto got = [&](std::string key) {
    seen.reads.push_back(key.empty() ? "-" : key);
    return key;
  };
  for (;;) {
    c.moveCursor(19, 38);
    c.discardTypeAhead();
    c.printLine({static_cast<std::int16_t>(10000 * draw())});
    if (got(c.pollKeyWithin(0.05)) == " ") break;
  }
  c.discardTypeAhead();
  c.printLine({"Load?"});
  const std::int16_t load = c.inputInteger("Pounds");
  seen.reads.push_back(std::to_string(load));
  c.printLine({load, draw()});
  for (int i = 0; i < 6; ++i) got(c.readKey());
  c.printLine({"done"});
}

Seen playSmallGame(KeySource& keys, RandomSource& random, VirtualMachine& machine) {
  Console console({machine.display, keys, machine.clock, machine.audio, random});
  Game game(console, random);
  Seen seen;
  try {
    smallGame(game, seen);
  } catch (const ForcedEnd&) {
  }
  for (int row = 1; row <= kRows; ++row) seen.lastScreen.push_back(console.screen().rowText(row));
  return seen;
}

// Plays `script` with a recorder around the keys and the random source; gives what the game saw and
// the recorded script.
Seen record(const std::string& script, std::string& recorded) {
  test::MachineOf played(script);
  VirtualMachine& machine = played.machine;
  std::ostringstream out;
  Seen seen;
  {
    ScriptWriter writer(out, "a test", machine.clock.timeOfDay());
    RecordingKeys keys(machine.keys, writer);
    RecordingRandom random(machine.random, writer);
    seen = playSmallGame(keys, random, machine);
  }
  recorded = out.str();
  return seen;
}

Seen replay(const std::string& script) {
  test::MachineOf played(script);
  return playSmallGame(played.machine.keys, played.machine.random, played.machine);
}

TEST(ScriptWriter, ARecordedGamePlaysAgainToTheSameReadsDrawsAndScreen) {
  const std::string cases[] = {
      // The space bar after some flicker, keys typed ahead and dropped, a line edited, keys by name.
      "clock 09:15:00\nidle 9\nkeys \\s\nahead keys 77\nidle 3\nkeys 4x\\b0\\r\n"
      "key Up F3 Scan133 CtrlB Ctrl_ CtrlEnter\n",
      // The space bar typed at once, and the keys the code page gives beyond ASCII.
      "keys \\s12\\r\u00e9\u2302\u00a0\\\\\\s\\t\n",
      // Cut short: the game is still at the number when the keys run out.
      "idle 5\n",
  };
  for (const std::string& script : cases) {
    std::string recorded;
    const Seen original = record(script, recorded);
    EXPECT_EQ(replay(recorded), original) << script << "--- recorded:\n" << recorded;
  }
}

TEST(ScriptWriter, WritesTheHeadThenWhatHappenedInOrder) {
  std::ostringstream out;
  {
    ScriptWriter writer(out, "haulaby 1.0.0", 13 * 3600 + 4 * 60 + 5.75);
    for (float value : {0.5f, 0.25f, 0.125f, 0.0625f, 0.75f, 0.875f, 0.1f}) writer.randomDrawn(value);
    writer.nothingRead();
    writer.nothingRead();
    writer.nothingRead();
    writer.keyRead(" ");
    writer.endDirective();
    writer.keyRead(" ");
    writer.nothingRead();
    writer.waitForKeyWithoutDeadline();  // the read just before this wait is not written
    writer.keyRead("5");
    writer.keyRead(keys::Left);
    writer.keyRead(keys::Delete);
    writer.keyRead("\\");
    writer.keyRead(keys::Enter);
    writer.keyRead(keys::Enter);
    writer.nothingRead();
    writer.randomDrawn(0.0f);
    writer.waitForKeyWithoutDeadline();  // a draw came between: the read stays
    writer.keyRead("\x0b");
    writer.keyRead("\x82");
    writer.nothingRead();
  }
  EXPECT_EQ(out.str(),
            "# haulaby 1.0.0\n"
            "clock 13:04:05\n"
            "strict\n"
            "random 0.5 0.25 0.125 0.0625 0.75 0.875\n"
            "random 0.100000001\n"
            "idle 3\n"
            "keys \\s\n"
            "keys \\s5\n"
            "key Left Del\n"
            "keys \\\\\\r\n"
            "keys \\r\n"
            "random 0\n"
            "idle 1\n"
            "key CtrlK\n"
            "keys \u00e9\n"
            "idle 1\n");
}

TEST(ScriptWriter, WritesEveryKeyTheGameCanReadSoThatItReadsBack) {
  std::vector<std::string> all;
  for (int byte = 1; byte < 256; ++byte) all.push_back(std::string(1, static_cast<char>(byte)));
  for (int scan = 1; scan < 256; ++scan) all.push_back(keys::extended(static_cast<unsigned char>(scan)));
  std::ostringstream out;
  {
    ScriptWriter writer(out, "every key", 0);
    for (const std::string& key : all) writer.keyRead(key);
  }
  const Script script = read(out.str());
  std::vector<std::string> readBack;
  for (const ScriptedKey& key : script.keys) readBack.push_back(key.key);
  EXPECT_EQ(readBack, all);
}

TEST(ScriptWriter, WritesRandomValuesPlainWithTheDigitsThatGiveThemBack) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0"},
      {0.5f, "0.5"},
      {0.1f, "0.100000001"},
      {1.0f / 16777216, "0.0000000596046448"},
      {1.0f - 1.0f / 16777216, "0.99999994"},
      {0.0001234f, "0.000123399994"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(formatRandomValue(value), text);
  RandomGenerator generator;
  for (int i = 0; i < 20000; ++i) {
    const float value = generator.next();
    const std::string text = formatRandomValue(value);
    ASSERT_EQ(text.find_first_not_of("0123456789."), std::string::npos) << text;
    ASSERT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
  }
}

}  // namespace
}  // namespace haulaby
