/*
 * Runs showTitle on a queue of random values that first picks the tune and then gives the numbers
 * shown during the wait for the space bar. The order of the values matters, as each draw takes the
 * next one. Without a space among the keys the wait ends in ForcedEnd with the title still on the
 * screen.
 */
#include "flow/title.hpp"

#include <gtest/gtest.h>

#include "console/forced_end.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

TEST(Title, DrawsTheLogoFrameAndCreditBoxInTheirColours) {
  TestMachine m;
  // showTitle is called on its own here, so the test first sets the paper 1 and border 10 that
  // runGame has at its title.
  m.console.setColors(7, 1, 10);
  m.console.clearScreen();
  m.random.give({0.0f, 0.2f, 0.5f});  // tune 1, delay 32; the first number
  EXPECT_THROW(showTitle(m.game), ForcedEnd);
  std::string top = "╔";
  for (int i = 0; i < 78; ++i) top += "═";
  EXPECT_EQ(m.row(4), top + "╗");
  // Offsets into a row count UTF-8 bytes, three for a box character and one for a blank: 3 + 1 + 3
  // + 3 = 10 here.
  EXPECT_EQ(m.row(5).substr(0, 10), "║ ╔═");  // frame, blank, the H's corner
  EXPECT_EQ(m.row(15).substr(37 * 3 + 3, 8), "╗  ╔");  // the opening below the middle
  EXPECT_EQ(m.row(16), "                              ╔═══════╝by╚═══════╗");
  EXPECT_EQ(m.row(17), "                              ║     Quennimore   ║");
  EXPECT_EQ(m.row(22), "                           Press SPACE BAR to go on...");
  EXPECT_EQ(m.fg(4, 1), 11);
  EXPECT_EQ(m.fg(5, 3), 14);   // the first letter's top-left corner
  EXPECT_EQ(m.fg(19, 39), 10);  // the number
  EXPECT_EQ(m.fg(22, 28), 14);
  EXPECT_EQ(m.console.screen().cell(5, 3).background, 1);
  EXPECT_EQ(m.console.screen().cell(5, 3).character, 0xC9);   // ╔
  EXPECT_EQ(m.console.screen().cell(13, 72).character, 0xBA);  // the Y's stem
}

TEST(Title, ShorterNumberLeavesTheTailAndOnlyTheSpaceBarSeeds) {
  TestMachine m(13 * 3600 + 45 * 60 + 17);  // 13:45:17 seeds 3 + 17
  m.keys.type("x\r ");
  // After the two values for the tune, 0.5 gives the number 5001; x and Enter each bring a new
  // one, 0.0001 giving 2, and the space takes that last 2 as the seed.
  m.random.give({0.0f, 0.2f, 0.5f, 0.0001f, 0.0001f});
  showTitle(m.game);
  ASSERT_EQ(m.random.valuesLeft(), 0u);
  EXPECT_EQ(m.random.seeds, (std::vector<std::int16_t>{20, 2}));
  EXPECT_EQ(m.game.state.seedCandidate, 2);
  // The header shown after the title is the first, so the count is 1 and the suffix stays empty.
  EXPECT_EQ(m.game.state.instructionsAsked, 1);
  EXPECT_EQ(m.game.state.againSuffix, "");
  EXPECT_EQ(m.row(1), "                                    Haulaby                     Version 4.0");
  EXPECT_EQ(m.row(2), "                               By: QUENNIMORE");
  EXPECT_EQ(m.events.lines.back(), "pause 4");
}

TEST(Title, TheLastNumberShownIsWrittenOverTheLongerOne) {
  TestMachine m;
  m.keys.type("x");
  m.random.give({0.0f, 0.2f, 0.5f, 0.0001f});
  EXPECT_THROW(showTitle(m.game), ForcedEnd);
  // " 2 " goes over the start of " 5001 " and covers the blank, the 5 and a 0, so "01" stays
  // behind it.
  EXPECT_EQ(m.row(19), "                            ║         2 01         ║");
}

TEST(Title, TuneOnePlaysWithoutAMessageAndTheNoteTableIsBuilt) {
  TestMachine m;
  m.random.give({0.0f, 0.2f, 0.5f});
  EXPECT_THROW(showTitle(m.game), ForcedEnd);
  EXPECT_EQ(m.events.tones().size(), 115u);
  EXPECT_EQ(m.game.state.titleTuneChoice, 1);
  EXPECT_EQ(m.game.state.noteFrequency[49], 441);
}

TEST(Title, TunesTwoAndThreeFollowTheirDrawAndTheMessageIsGone) {
  for (float draw : {0.0f, 0.9f}) {
    TestMachine m;
    // Pairs until the delay draw is 32: (3, 39) first, then (2, 32); then the choice between tunes 2 and 3.
    m.random.give({0.9f, 0.95f, 0.5f, 0.2f, draw, 0.5f});
    EXPECT_THROW(showTitle(m.game), ForcedEnd);
    EXPECT_EQ(m.game.state.titleTuneChoice, 2);
    // The choice stays 2 in both runs; the extra draw decides the tune, 0.0 giving 1 with 170
    // tones and 0.9 giving 2 with 160.
    EXPECT_EQ(m.game.state.randomDraw, draw == 0.0f ? 1 : 2);
    EXPECT_EQ(m.events.tones().size(), draw == 0.0f ? 170u : 160u);
    EXPECT_EQ(m.row(19).find("ONE MOMENT"), std::string::npos);
    EXPECT_EQ(m.game.state.noteFrequency[65], 1112);
  }
}

TEST(QuestionHeader, CountsItsShowingsAndAddsAgainFromTheSecond) {
  TestMachine m;
  showQuestionHeader(m.game);
  EXPECT_EQ(m.game.state.againSuffix, "");
  showQuestionHeader(m.game);
  EXPECT_EQ(m.game.state.againSuffix, " AGAIN");
  EXPECT_EQ(m.game.state.instructionsAsked, 2);
  EXPECT_EQ(m.console.screen().textColor(), 14);
  EXPECT_EQ(m.console.screen().paperColor(), 1);
}

}  // namespace
}  // namespace haulaby
