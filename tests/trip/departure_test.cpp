/*
 * Plays the departure scene with scripted keys and checks the screen and the game state it leaves.
 * Answers are queued before prepareDeparture is called, since the call runs through the tire
 * question, a possible purchase and the route question before it returns. The state must hold a
 * loaded route table first, because the miles to go come from the chosen route.
 */
#include "trip/departure.hpp"

#include <string>

#include <gtest/gtest.h>

#include "console/keys.hpp"
#include "support/test_machine.hpp"
#include "trip/route_table.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

// The truck as the terminal leaves it.
void loadTruck(GameState& s) {
  loadRouteTable(s);
  s.dayName = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  // One hour after the start the clock reads 9 AM, which the first test looks for in row 1.
  s.hoursElapsed = 1;
  s.expenses = 190;
  s.tireWear = 10;
  s.spareTires = 1;
}

// Every test gets a fresh machine with the truck already loaded, so the changes expected below
// start from wear 10, one spare and expenses of 190.
class Departure : public ::testing::Test {
 protected:
  Departure() { loadTruck(m.game.state); }
  TestMachine m;
};

TEST_F(Departure, ReportsTheFuelAndTakesTheRoute) {
  // "x" is no answer to the Y or N question and must be passed over; if it were taken, the keys
  // after it would answer the wrong questions.
  m.keys.type("x");
  m.keys.type("N");
  m.keys.type("m");
  prepareDeparture(m.game);

  EXPECT_NE(m.row(1).find("Monday"), std::string::npos);
  EXPECT_NE(m.row(1).find(" 9 AM"), std::string::npos);
  EXPECT_EQ(m.rows(2, 9),
            "\n"
            "You paid $190.00 for a nearly full tank of diesel fuel.\n"
            "\n"
            "Two of your tires are worn.  Do you want replacements (Y or N)?\n"
            "You may choose the northern, middle or southern route.\n"
            "     Which route do you choose (n, m or s)? m\n"
            "\n");
  EXPECT_EQ(m.console.screen().borderColor(), 4);
  EXPECT_EQ(m.console.screen().paperColor(), 0);
  // Colours are checked on both sides of each highlight. "You paid " fills columns 1 to 9, so the
  // amount takes columns 10 to 16 in bright 15 and the text after it is back to 7.
  EXPECT_EQ(m.fg(3, 9), 7);
  EXPECT_EQ(m.fg(3, 10), 15);  // $190.00
  EXPECT_EQ(m.fg(3, 16), 15);
  EXPECT_EQ(m.fg(3, 18), 7);
  EXPECT_EQ(m.fg(5, 56), 15);  // Y
  EXPECT_EQ(m.fg(5, 58), 7);
  EXPECT_EQ(m.fg(5, 61), 15);  // N
  EXPECT_EQ(m.fg(6, 20), 15);  // n of northern
  EXPECT_EQ(m.fg(6, 21), 7);
  EXPECT_EQ(m.fg(6, 30), 15);  // m of middle
  EXPECT_EQ(m.fg(6, 40), 15);  // s of southern
  EXPECT_EQ(m.fg(7, 33), 15);  // n
  EXPECT_EQ(m.fg(7, 36), 15);  // m
  EXPECT_EQ(m.fg(7, 41), 15);  // s
  EXPECT_EQ(m.fg(7, 45), 7);   // the answer

  const GameState& s = m.game.state;
  // Route numbers do not follow the order of the letters in the question: m is 0, n is 1 and s is
  // 2.
  EXPECT_EQ(s.route, 0);
  EXPECT_EQ(s.routeFactor, 2);
  EXPECT_EQ(s.milesToGo, 2850);
  EXPECT_EQ(s.tireWear, 10.0f);
  EXPECT_EQ(s.spareTires, 1.0f);
  EXPECT_EQ(s.expenses, 190.0f);
}

// A new machine for each key keeps one choice from leaking into the next. The "n" declines the
// tires, then "x" and Enter must be ignored by the route question.
TEST(DepartureRoutes, EitherCaseChoosesTheSameRoute) {
  struct Case {
    const char* key;
    std::int16_t route;
    std::int16_t routeFactor;
    std::int16_t milesToGo;
  };
  for (const Case& k : {Case{"n", 1, 4, 2710}, Case{"N", 1, 4, 2710}, Case{"m", 0, 2, 2850}, Case{"M", 0, 2, 2850},
                        Case{"s", 2, 1, 3120}, Case{"S", 2, 1, 3120}}) {
    SCOPED_TRACE(k.key);
    TestMachine m;
    loadTruck(m.game.state);
    m.keys.type("n");
    m.keys.type("x");
    m.keys.typeKey(keys::Enter);
    m.keys.type(k.key);
    prepareDeparture(m.game);
    EXPECT_EQ(m.game.state.route, k.route);
    EXPECT_EQ(m.game.state.routeFactor, k.routeFactor);
    EXPECT_EQ(m.game.state.milesToGo, k.milesToGo);
    // The key is echoed in the case it was typed, though both cases choose the same route.
    EXPECT_EQ(m.row(7), std::string("     Which route do you choose (n, m or s)? ") + k.key);
  }
}

TEST_F(Departure, BuysTwoNewTiresBeforeTheRoute) {
  m.keys.type("y");
  m.keys.typeLine("new");
  m.keys.typeLine("2");
  m.keys.type("s");
  prepareDeparture(m.game);
  EXPECT_EQ(m.rows(5, 11),
            "Two of your tires are worn.  Do you want replacements (Y or N)?\n"
            "A new tire costs $200.00.  A retread costs $100.00.\n"
            "     Which type do you want? new\n"
            "     How many? 2\n"
            "\n"
            "You may choose the northern, middle or southern route.\n"
            "     Which route do you choose (n, m or s)? s");
  // Two new tires take 4 each off the wear, 10 - 8 = 2, and cost 2 * 200 on top of the 190 already
  // spent.
  EXPECT_EQ(m.game.state.tireWear, 2.0f);
  EXPECT_EQ(m.game.state.spareTires, 2.0f);
  EXPECT_EQ(m.game.state.expenses, 590.0f);
  EXPECT_EQ(m.game.state.milesToGo, 3120);
}

// Asking for three tires is refused, and the whole exchange restarts at the Y or N question
// instead of at the tire type. The first "n" then declines and the second chooses the northern
// route, with wear and expenses untouched.
TEST_F(Departure, AMisunderstoodPurchaseAsksTheWornTiresQuestionAgain) {
  m.keys.type("Y");
  m.keys.typeLine("r");
  m.keys.typeLine("3");
  m.keys.type("n");
  m.keys.type("n");
  prepareDeparture(m.game);
  EXPECT_EQ(m.rows(5, 13),
            "Two of your tires are worn.  Do you want replacements (Y or N)?\n"
            "A new tire costs $200.00.  A retread costs $100.00.\n"
            "     Which type do you want? r\n"
            "     How many? 3\n"
            "                You only NEED Two.\n"
            "I did not understand your answers.\n"
            "Let's try again!\n"
            "Two of your tires are worn.  Do you want replacements (Y or N)?\n"
            "You may choose the northern, middle or southern route.");
  EXPECT_EQ(m.game.state.tireWear, 10.0f);
  EXPECT_EQ(m.game.state.expenses, 190.0f);
  EXPECT_EQ(m.game.state.route, 1);
}

}  // namespace
}  // namespace haulaby
