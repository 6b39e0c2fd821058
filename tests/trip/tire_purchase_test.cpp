/*
 * Checks buyTires on its own, with the prices passed in by the test. It reads two typed lines,
 * type and then count, and either changes wear, spares and expenses together and reports Bought,
 * or changes none of them and reports Unclear. Tables cover good and bad answers; the last two
 * tests cover repeated purchases and answers typed early.
 */
#include "trip/tire_purchase.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

void setUpTruck(GameState& s) {
  s.tireWear = 10;
  s.spareTires = 1;
  s.expenses = 190;
}

// Wear drops by 4 for each new tire and by 3 for each retread, and the count may be a fraction:
// 1.5 retreads give 10 - 4.5 = 5.5 wear and 190 + 150 = 340 in expenses. Case does not matter in
// the type.
TEST(BuyTires, SellsTheTypeAndCountAsked) {
  struct Case {
    const char* type;
    const char* count;
    float tireWear;
    float spareTires;
    float expenses;
  };
  const std::vector<Case> cases{
      {"n", "2", 2, 2, 590},
      {"NEW", "1", 6, 1, 390},
      {"r", "1", 7, 1, 290},
      {"Retread", "1.5", 5.5f, 1.5f, 340},
      {"rubbish", "2", 4, 2, 390},  // only the first letter counts
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.type) + " " + k.count);
    TestMachine m;
    setUpTruck(m.game.state);
    m.keys.typeLine(k.type);
    m.keys.typeLine(k.count);
    EXPECT_EQ(buyTires(m.game, 200, 100), TirePurchase::Bought);
    // Exact comparison of floats works here because the values are whole numbers or halves, which
    // a float holds exactly.
    EXPECT_EQ(m.game.state.tireWear, k.tireWear);
    EXPECT_EQ(m.game.state.spareTires, k.spareTires);
    EXPECT_EQ(m.game.state.expenses, k.expenses);
    EXPECT_EQ(m.rows(1, 3), std::string("     Which type do you want? ") + k.type + "\n     How many? " + k.count + "\n");
  }
}

// The checks run in a fixed order: missing type, count above two, then unknown type. That order
// decides whether the "You only NEED Two." line appears, so "x" with 2.5 shows it and an empty
// type with 3 does not.
TEST(BuyTires, AnswersThatMakeNoSenseChangeNothing) {
  struct Case {
    const char* type;
    const char* count;
    bool needOnlyTwo;
  };
  const std::vector<Case> cases{
      {"", "1", false},   // no type, yet the count is still asked
      {"x", "1", false},  // neither retread nor new
      {"n", "0", false},
      {"n", "", false},  // an empty count is 0
      {"r", "-1", false},
      {"n", "3", true},
      {"x", "2.5", true},  // the count is judged before the type
      {"", "3", false},    // no type is judged first of all
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.type) + "/" + k.count);
    TestMachine m;
    setUpTruck(m.game.state);
    m.keys.typeLine(k.type);
    m.keys.typeLine(k.count);
    EXPECT_EQ(buyTires(m.game, 200, 100), TirePurchase::Unclear);
    // Both lines must be read even when the first is already useless, or the leftover count would
    // answer the next question.
    EXPECT_EQ(m.keys.keysLeft(), 0u);
    EXPECT_EQ(m.game.state.tireWear, 10.0f);
    EXPECT_EQ(m.game.state.spareTires, 1.0f);
    EXPECT_EQ(m.game.state.expenses, 190.0f);
    // With an empty count nothing follows the prompt, and the row reads back without its trailing
    // space.
    std::string expected = *k.count ? std::string("     How many? ") + k.count + "\n" : "     How many?\n";
    if (k.needOnlyTwo) expected += "                You only NEED Two.\n";
    expected += "I did not understand your answers.\nLet's try again!";
    EXPECT_EQ(m.rows(2, k.needOnlyTwo ? 5 : 4), expected);
  }
}

// Prices unlike those of the other tests show that none is built in. The second purchase runs on
// the state left by the first: two retreads bring wear to 4, then one new tire brings it to 0.
TEST(BuyTires, ChargesTheCallersPrices) {
  TestMachine m;
  setUpTruck(m.game.state);
  m.keys.typeLine("r");
  m.keys.typeLine("2");
  EXPECT_EQ(buyTires(m.game, 212, 131), TirePurchase::Bought);
  EXPECT_EQ(m.game.state.expenses, 190.0f + 262.0f);

  m.keys.typeLine("n");
  m.keys.typeLine("1");
  EXPECT_EQ(buyTires(m.game, 212, 131), TirePurchase::Bought);
  EXPECT_EQ(m.game.state.expenses, 190.0f + 262.0f + 212.0f);
  EXPECT_EQ(m.game.state.spareTires, 1.0f);  // set to the count, not added
  EXPECT_EQ(m.game.state.tireWear, 10.0f - 6.0f - 4.0f);
}

TEST(BuyTires, TakesAnswersTypedAhead) {
  TestMachine m;
  setUpTruck(m.game.state);
  // The carriage returns end the two lines, so one burst of keys answers both questions;
  // type-ahead is kept here.
  m.keys.typeAhead("n\r1\r");
  EXPECT_EQ(buyTires(m.game, 200, 100), TirePurchase::Bought);
  EXPECT_EQ(m.game.state.expenses, 390.0f);
}

}  // namespace
}  // namespace haulaby
