/*
 * Tests prompts, key waits and pauses with scripted keys on a virtual clock, so waiting takes no
 * real time. Many tests drive the console of a TestMachine. Where keys must arrive during a wait,
 * LateMachine wires a Keyboard to LateKeys, which hands out a key once the clock has reached its
 * time and moves that clock itself when asked to wait. ShapeLog and ReadLog record what the
 * keyboard shows and announces. Keys have to be queued before the read that uses them, because the
 * read runs to its end within the call.
 */
#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/forced_end.hpp"
#include "console/keyboard.hpp"
#include "console/keys.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

TEST(Keyboard, PromptAsksAgainUntilTheLineConverts) {
  TestMachine m;
  m.keys.typeLine("40,000");
  m.keys.typeLine("99999");
  m.keys.typeLine("55.5");
  EXPECT_EQ(m.console.inputInteger("How fast"), 56);
  EXPECT_EQ(m.rows(1, 7),
            "How fast? 40,000\n"
            "?Redo from start\n"
            "How fast? 99999\n"
            "Overflow\n"
            "?Redo from start\n"
            "How fast? 55.5\n");
  // The failed line takes two rows, the overflowing one three and the accepted one a single row,
  // so the cursor ends on row 7.
  EXPECT_EQ(m.console.screen().cursorRow(), 7);
  EXPECT_EQ(m.console.screen().cursorColumn(), 1);
}

TEST(Keyboard, PromptWritesWithoutTheFitRule) {
  TestMachine m;
  m.console.moveCursor(3, 75);
  m.keys.typeLine("yes please");
  EXPECT_EQ(m.console.inputText("Name"), "yes please");
  // "Name? " fills columns 75 to 80, which puts the start of the typed text at column 1 of row 4.
  EXPECT_EQ(m.row(3), std::string(74, ' ') + "Name?");
  EXPECT_EQ(m.row(4), "yes please");
}

TEST(Keyboard, EmptyLines) {
  TestMachine m;
  m.keys.typeLine("");
  m.keys.typeLine("");
  m.keys.typeLine(".5");
  // An empty line is a valid answer, "" or 0, and does not ask again. An empty prompt still shows
  // its question mark.
  EXPECT_EQ(m.console.inputText(""), "");
  EXPECT_EQ(m.console.inputInteger(""), 0);
  EXPECT_EQ(m.console.inputReal(""), 0.5f);
  EXPECT_EQ(m.rows(1, 3), "?\n?\n? .5");
}

TEST(Keyboard, PromptReadsKeysTypedAhead) {
  TestMachine m;
  m.keys.typeAhead("12\r");
  EXPECT_EQ(m.console.inputInteger("Pounds"), 12);
}

TEST(Keyboard, ErrorBeepIsTwoTones) {
  TestMachine m;
  m.keys.type("a");
  m.keys.typeKey(keys::Up);
  m.keys.typeLine("");
  EXPECT_EQ(m.console.inputText(""), "a");
  // Up is the one refused key here; it gives both tones, and the "a" typed before it stays in the
  // line.
  EXPECT_EQ(m.events.tones(), (std::vector<std::string>{"tone 1000 1", "tone 500 1"}));
}

TEST(Keyboard, KeyWaits) {
  TestMachine m;
  // A key typed during a message does not answer the next question.
  m.keys.typeAhead("x");
  m.keys.typeKey(keys::Up);
  EXPECT_EQ(m.console.waitForKey(), keys::Up);

  // readKey keeps what was typed ahead.
  m.keys.typeAhead("x");
  EXPECT_EQ(m.console.readKey(), "x");

  m.keys.typeAhead(" ");
  m.keys.type("ab z");
  // The blank typed ahead does not count. The wait swallows "a" and "b", ends at the blank after
  // them and leaves "z" for the next read.
  m.console.waitForSpace();
  EXPECT_EQ(m.console.pollKey(), "z");
  EXPECT_EQ(m.clock.now(), 0);
}

// Keys that come while the keyboard waits, each at its own steady time, on a display that keeps
// the cursor shape of every presentation.
class LateKeys final : public KeySource {
 public:
  explicit LateKeys(VirtualClock& clock) : clock_(clock) {}
  // Keys must be added in rising time order, because only the front of the queue is ever looked
  // at.
  void at(double time, std::string key) { keys_.push_back({time, std::move(key)}); }
  std::string pollKey() override {
    if (keys_.empty() || keys_.front().time > clock_.now()) return "";
    std::string key = keys_.front().key;
    keys_.pop_front();
    return key;
  }
  void discardTypeAhead() override {
    while (!keys_.empty() && keys_.front().time <= clock_.now()) keys_.pop_front();
  }
  void waitUntil(double deadline, bool wakeOnKey) override {
    if (wakeOnKey && !keys_.empty()) deadline = std::min(deadline, keys_.front().time);
    // If no key shortens an endless wait, there is no time to move the clock to; throwing ends the
    // test instead of letting it hang.
    if (deadline == kForever) throw ForcedEnd("out of keys");
    clock_.advanceTo(deadline);
  }

 private:
  struct Key {
    double time;
    std::string key;
  };
  VirtualClock& clock_;
  std::deque<Key> keys_;
};

class ShapeLog final : public Display {
 public:
  void present(const Screen&, CursorShape cursor) override { shapes.push_back(cursor); }
  std::vector<CursorShape> shapes;
};

// Members are built in the order declared and are handed earlier ones, so clock must stay above
// keys, the screen, display and keys above waiter, and waiter and speaker above keyboard.
struct LateMachine {
  VirtualClock clock;
  LateKeys keys{clock};
  ShapeLog display;
  SilentAudio audio;
  Screen screen;
  Waiter waiter{screen, display, keys, clock};
  Speaker speaker{audio, waiter, nullptr};
  Keyboard keyboard{screen, waiter, speaker, nullptr};
};

TEST(Keyboard, CursorShownWhileALineIsTyped) {
  LateMachine m;
  m.keys.at(1, "a");
  m.keys.at(2, keys::Insert);
  m.keys.at(3, "b");
  m.keys.at(4, keys::Left);
  m.keys.at(5, keys::Enter);
  m.keys.at(6, "x");
  EXPECT_EQ(m.keyboard.inputText(""), "ab");
  EXPECT_EQ(m.keyboard.waitForKey(), "x");
  using enum CursorShape;
  // One shape for each of the six waits: Insert turns the cursor tall from the next wait on, Left
  // ends that, and waitForKey hides it.
  EXPECT_EQ(m.display.shapes, (std::vector{Normal, Normal, Tall, Tall, Normal, Hidden}));
}

TEST(Keyboard, PollWithinWaitsAtMostThatLong) {
  LateMachine m;
  m.keys.at(0.5, "k");
  // The key is due at 0.5, so the first call gives up at 0.25. The second could wait until 1.25
  // but returns as soon as the key comes.
  EXPECT_EQ(m.keyboard.pollKeyWithin(0.25), "");
  EXPECT_DOUBLE_EQ(m.clock.now(), 0.25);
  EXPECT_EQ(m.keyboard.pollKeyWithin(1), "k");
  EXPECT_DOUBLE_EQ(m.clock.now(), 0.5);
  // pollKey never waits.
  m.keys.at(0.75, "j");
  EXPECT_EQ(m.keyboard.pollKey(), "");
  EXPECT_DOUBLE_EQ(m.clock.now(), 0.5);
}

TEST(Keyboard, TimedPauseCountsWholeWallClockSeconds) {
  struct Case {
    const char* what;
    double startOfDay;
    double startedAfter;  // steady seconds already gone when the pause starts
    float seconds;
    double endsAt;  // steady seconds
  };
  // The pause counts changes of the wall clock second. Started at 12:00:00.7 for 2 seconds, it
  // ends at 12:00:02, after only 1.3 seconds.
  const Case cases[] = {
      {"across the hour", 10 * 3600 + 59 * 60 + 58, 0, 4, 4},
      {"across midnight", 23 * 3600 + 59 * 60 + 58, 0, 4, 4},
      {"from inside a second", 12 * 3600, 0.7, 2, 2},
      {"no pause", 12 * 3600, 0.3, 0, 0.3},
  };
  for (const Case& c : cases) {
    TestMachine m(c.startOfDay);
    m.clock.advanceTo(c.startedAfter);
    m.keys.typeAhead("k");
    m.console.timedPause(c.seconds);
    EXPECT_NEAR(m.clock.now(), c.endsAt, 1e-3) << c.what;
    EXPECT_EQ(m.events.lines.front(), "pause " + std::to_string(static_cast<int>(c.seconds))) << c.what;
    // A key typed ahead neither shortens the pause nor gets lost.
    EXPECT_EQ(m.console.pollKey(), "k") << c.what;
  }
  TestMachine m(23 * 3600 + 59 * 60 + 58);
  m.console.timedPause(4);
  EXPECT_NEAR(m.clock.timeOfDay(), 2, 1e-3);
}


// The read requests a console tells, as "kind accepted" (and " timed" for a read that gives up).
class ReadLog final : public ConsoleEvents {
 public:
  void readBegins(const ReadRequest& request) override {
    // Indexed by the numeric value of the request's kind, so the names must keep the order of that
    // enumeration.
    static constexpr const char* kNames[] = {"any", "from", "space", "text", "number"};
    lines.push_back(std::string(kNames[static_cast<int>(request.kind)]) + ' ' + request.accepted +
                    (request.timed ? " timed" : ""));
  }
  std::vector<std::string> lines;
};

TEST(Keyboard, EachReadTellsWhatItWaitsForAndReturnsWhatItAlwaysDid) {
  ReadLog log;
  VirtualClock clock;
  test::TestKeys keys{clock};
  VirtualDisplay display;
  SilentAudio audio;
  Console console{display, keys, clock, audio, &log};
  keys.type("x2");
  keys.typeLine("abc");
  keys.typeLine("x");  // not a number: asked again
  keys.typeLine("12");
  keys.type("q ");
  keys.type("zk");
  EXPECT_EQ(console.waitForKey("123"), "x");  // the hint filters nothing
  EXPECT_EQ(console.readKey(), "2");
  EXPECT_EQ(console.inputText("Name"), "abc");
  EXPECT_EQ(console.inputInteger("Speed"), 12);
  console.waitForSpace();
  EXPECT_EQ(console.pollKeyWithin(1, " "), "z");
  EXPECT_EQ(console.readKey("YyNn"), "k");
  // "number" appears twice because "x" is asked again, and "space" twice because "q" does not end
  // the wait. The hint " " of pollKeyWithin is told as the kind "space" with an empty accepted
  // list.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"from 123", "any ", "text ", "number ", "number ", "space ",
                                                 "space ", "space  timed", "from YyNn"}));
}

}  // namespace
}  // namespace haulaby
