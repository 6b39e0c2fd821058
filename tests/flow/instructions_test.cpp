/*
 * Pages through showInstructions with scripted space bars. With fewer spaces than pages the call
 * ends in ForcedEnd and leaves the waiting page on the screen to be read; with nine it goes on
 * through the closing screens and returns.
 */
#include "flow/instructions.hpp"

#include <gtest/gtest.h>

#include "console/forced_end.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

TEST(Instructions, ASpaceTypedWhileAPageIsDrawnDoesNotTurnIt) {
  TestMachine m;
  m.keys.typeAhead(" ");
  m.keys.type("x ");
  EXPECT_THROW(showInstructions(m.game), ForcedEnd);
  // Page 1 was turned by the one space typed at its wait; page 2 waits.
  EXPECT_EQ(m.row(1), "                                    Haulaby");
  EXPECT_EQ(m.row(2), "                                By: QUENNIMORE");
  // Pages 2 and 3 both have their space bar line at row 19, so it is this text that shows the page
  // was not turned twice.
  EXPECT_EQ(m.row(4), "Your Truck:");
  EXPECT_EQ(m.row(6), "    You are driving an 18-wheel tractor-trailer combination that");
  EXPECT_EQ(m.row(11), "");
  EXPECT_EQ(m.row(19), "PRESS THE SPACE BAR TO CONTINUE...");
}

TEST(Instructions, FirstPageHasItsAuthorLineFromColumn32) {
  TestMachine m;
  EXPECT_THROW(showInstructions(m.game), ForcedEnd);
  EXPECT_EQ(m.row(2), "                               By: QUENNIMORE");
  EXPECT_EQ(m.row(23), "PRESS THE SPACE BAR TO CONTINUE...");
  EXPECT_EQ(m.row(20), "the law.");
}

TEST(Instructions, SpaceBarLineRowOfEveryPage) {
  const int barRow[] = {23, 19, 19, 18, 17, 22, 18, 18, 20};
  for (int page = 0; page < 9; ++page) {
    TestMachine m;
    // One space for each page to pass: with page = 2, two spaces leave page 3 waiting, its line at
    // row 19.
    m.keys.type(std::string(page, ' '));
    EXPECT_THROW(showInstructions(m.game), ForcedEnd);
    EXPECT_EQ(m.row(barRow[page]), "PRESS THE SPACE BAR TO CONTINUE...") << "page " << page + 1;
    EXPECT_EQ(m.console.screen().cursorRow(), barRow[page]);
  }
}

TEST(Instructions, ClosingScreensThenTheHeaderAgain) {
  TestMachine m;
  // The header at the end counts on from 1 to 2, and a second showing is what gives the suffix.
  m.game.state.instructionsAsked = 1;
  m.keys.type(std::string(9, ' '));
  showInstructions(m.game);
  EXPECT_EQ(m.events.lines, (std::vector<std::string>{"pause 6", "pause 6"}));
  EXPECT_EQ(m.game.state.againSuffix, " AGAIN");
  EXPECT_EQ(m.row(1), "                                    Haulaby                     Version 4.0");
}

}  // namespace
}  // namespace haulaby
