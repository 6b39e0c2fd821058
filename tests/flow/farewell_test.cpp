/*
 * Covers the closing screen, which waits for Y or N and returns the player's choice. Each test
 * scripts the keys, then checks the result together with the screen, the pauses or the restart
 * marker.
 */
#include "flow/farewell.hpp"

#include <gtest/gtest.h>

#include "console/forced_end.hpp"
#include "console/keys.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

TEST(Farewell, OtherKeysChangeNothing) {
  TestMachine m;
  m.keys.typeAhead("n");  // typed during the previous screen: discarded
  m.keys.type("\r\x1b ");
  m.keys.typeKey(keys::Up);
  // The exception shows that the screen was still waiting when the keys ran out; had the early "n"
  // counted, the call would have returned Quit.
  EXPECT_THROW(showFarewell(m.game), ForcedEnd);
  EXPECT_EQ(m.row(1), "                                   Haulaby                      Version 4.0");
  EXPECT_EQ(m.row(4), "     Well, you seem to have a small talent at driving a Haulaby!");
  EXPECT_EQ(m.fg(4, 57), 11);
  EXPECT_EQ(m.fg(4, 64), 14);
  EXPECT_EQ(m.row(6), "I really hope you enjoyed this game. It was a long hard drive");
  EXPECT_EQ(m.row(11), "needing things from Los Angeles.");
  EXPECT_EQ(m.row(14), "Are You sure you don't want to play again?");
  EXPECT_EQ(m.row(15), "   Press (Y) if you want to play again-(N) if not...");
  EXPECT_EQ(m.row(17), "");
  EXPECT_EQ(m.console.screen().borderColor(), 4);
}

TEST(Farewell, NoEndsOnABlackScreenAfterTheLastLine) {
  TestMachine m;
  // Set beforehand so that the zero checked below must come from quitting.
  m.game.restartMarker = 1;
  m.keys.type("N");
  EXPECT_EQ(showFarewell(m.game), FarewellChoice::Quit);
  EXPECT_EQ(m.events.lines, (std::vector<std::string>{"pause 5"}));
  EXPECT_EQ(m.game.restartMarker, 0);
  // Twenty-four newlines join 25 empty rows.
  EXPECT_EQ(m.rows(1, 25), std::string(24, '\n'));
  EXPECT_EQ(m.console.screen().paperColor(), 0);
  EXPECT_EQ(m.console.screen().borderColor(), 0);
}

TEST(Farewell, YesPlaysAgain) {
  for (const char* key : {"y", "Y"}) {
    TestMachine m;
    m.keys.type(key);
    EXPECT_EQ(showFarewell(m.game), FarewellChoice::PlayAgain);
    // Playing again skips the pause that quitting makes.
    EXPECT_TRUE(m.events.lines.empty());
  }
}

}  // namespace
}  // namespace haulaby
