/*
 * Drives askInstructions and runGame on a TestMachine with scripted keys and random values, then
 * reads the answer, the colours and the rows off the machine. A run left without keys ends in
 * ForcedEnd at the question it waits at, so a test can stop the flow there and look at the screen.
 */
#include "flow/game_flow.hpp"

#include <gtest/gtest.h>

#include "console/forced_end.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

struct InstructionsAnswer {
  const char* typed;
  bool wanted;
};

class InstructionsQuestion : public testing::TestWithParam<InstructionsAnswer> {};

TEST_P(InstructionsQuestion, OnlyAnAnswerBeginningWithYAsksForThem) {
  TestMachine m;
  m.keys.typeLine(GetParam().typed);
  EXPECT_EQ(askInstructions(m.game), GetParam().wanted);
  if (!GetParam().wanted) {
    EXPECT_EQ(m.console.screen().paperColor(), 0);
    EXPECT_EQ(m.console.screen().borderColor(), 2);
  }
}

// Blanks in front and the case of the letters do not count, so "  yes" and "YES" ask for the
// instructions; an empty line is a no, and so is "sure".
INSTANTIATE_TEST_SUITE_P(Answers, InstructionsQuestion,
                         testing::Values(InstructionsAnswer{"y", true}, InstructionsAnswer{"Yes please", true},
                                         InstructionsAnswer{"YES", true}, InstructionsAnswer{"  yes", true},
                                         InstructionsAnswer{"no", false}, InstructionsAnswer{"", false},
                                         InstructionsAnswer{"sure", false}, InstructionsAnswer{"n", false}));

TEST(InstructionsQuestion, IsWrittenAtRow12WithTheSuffixAndAQuestionMark) {
  TestMachine m;
  m.game.state.againSuffix = " AGAIN";
  // Were this kept, its y would answer the question and the result would be true.
  m.keys.typeAhead("y\r");  // typed before the question: discarded
  m.keys.typeLine("n");
  EXPECT_FALSE(askInstructions(m.game));
  EXPECT_EQ(m.row(12), "                       Do You Need Instructions AGAIN? n");
}

TEST(GameFlow, StartsWithTheTitleOnABlueScreen) {
  TestMachine m;
  m.random.give({0.0f, 0.2f, 0.5f});  // tune 1 at once, then the first number of the space-bar wait
  EXPECT_THROW(runGame(m.game), ForcedEnd);
  EXPECT_EQ(m.game.restartMarker, 1);
  EXPECT_EQ(m.console.screen().paperColor(), 1);
  EXPECT_EQ(m.console.screen().borderColor(), 10);
  EXPECT_NE(m.row(19).find(" 5001 "), std::string::npos);
}

}  // namespace
}  // namespace haulaby
