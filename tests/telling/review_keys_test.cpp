/*
 * Checks the review keys twice: first the bare mapping from key to review, then a console whose
 * ports are wrapped by ToldPorts. In the second test the screen is printed and the keys queued
 * before two waits run, and Said collects each spoken line, with "! " marking one that interrupts.
 * The order of the queued keys therefore fixes the order of the expected lines.
 */
#include "telling/review_keys.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/console.hpp"
#include "console/keys.hpp"
#include "telling/told_console.hpp"
#include "telling/told_ports.hpp"

namespace haulaby {
namespace {

using Lines = std::vector<std::string>;

TEST(ReviewKeys, AreF6ToF9AndNoOtherKey) {
  EXPECT_EQ(reviewFor(keys::function(6)), Review::RepeatLast);
  EXPECT_EQ(reviewFor(keys::function(7)), Review::WholeScreen);
  EXPECT_EQ(reviewFor(keys::function(8)), Review::Dashboard);
  EXPECT_EQ(reviewFor(keys::function(9)), Review::Question);
  // The digit "6" must not pass for F6, and the empty string, which stands for no key at all, must
  // map to no review.
  for (const std::string& key : {keys::function(1), keys::function(5), keys::function(10), std::string("6"),
                                 keys::Enter, keys::Up, std::string()})
    EXPECT_EQ(reviewFor(key), std::nullopt);
}

// The game played on ToldPorts: the review keys are answered and taken out, every other key reaches
// the game as it was typed.
TEST(ReviewKeys, AreAnsweredAndTakenOutBeforeTheGameReadsTheKeyboard) {
  VirtualClock clock;
  test::TestKeys keys{clock};
  VirtualDisplay display;
  SilentAudio audio;
  test::TestRandom random;
  test::Said said;
  // The console has to be built on told.ports(), not on the bare devices, or its key reads would
  // bypass the filter.
  ToldPorts told(Ports{display, keys, clock, audio, random}, said);
  Console console(told.ports());

  console.printLine({"             Day: Monday            Time:  9 AM"});
  console.printLine({"Cruising on I-15 in California."});
  console.printLine({"You are feeling: fine"});
  console.printLine();
  console.printOn({"Which route do you choose (n, m or s)? "});
  // F6 comes after F9 on purpose: it must repeat the game's last announcement, not the answer F9
  // just gave.
  for (int n : {9, 6, 8, 7}) keys.typeKey(keys::function(n));
  keys.typeKey(keys::function(5));
  keys.type("m");
  EXPECT_EQ(console.waitForKey("nmsNMS"), keys::function(5));  // not a review key: the game's to ignore
  EXPECT_EQ(console.waitForKey("nmsNMS"), "m");
  // The second wait on the same question adds no line. The question carries its key hint
  // everywhere except in the whole-screen reading, which gives the row as printed.
  EXPECT_EQ(said.take(), (Lines{"Day: Monday, Time: 9 AM", "Cruising on I-15 in California.", "You are feeling: fine",
                                "Which route do you choose (n, m or s)? (press n, m or s)",
                                // F9: the question
                                "! Which route do you choose (n, m or s)? (press n, m or s)",
                                // F6: the last announcement again
                                "! Day: Monday, Time: 9 AM", "Cruising on I-15 in California.",
                                "You are feeling: fine", "Which route do you choose (n, m or s)? (press n, m or s)",
                                // F8: the dashboard
                                "! Day: Monday, Time: 9 AM", "Cruising on I-15 in California.",
                                "You are feeling: fine",
                                // F7: the whole screen
                                "! Day: Monday, Time: 9 AM", "Cruising on I-15 in California.",
                                "You are feeling: fine", "Which route do you choose (n, m or s)?"}));
  EXPECT_EQ(keys.keysLeft(), 0u);
}

}  // namespace
}  // namespace haulaby
