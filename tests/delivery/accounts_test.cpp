/*
 * Checks the money talk that follows a delivery: settling a trip, losing the rig and asking for
 * another trip. Each test sets the game state or scripts the keys, makes one call, then reads back
 * the screen rows, the colours and the changed state. The trip's payment goes in through
 * tripProfit, and settling replaces it with the net result and adds that to the running total.
 */
#include "delivery/accounts.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/keys.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

const std::string kPraise = "     G O O D   W O R K  !!";
const std::string kDishes = "     You'd make more money washing dishes !";

// The praise needs a net profit strictly above 100, while the other verdicts follow the running
// total and the average. A total of exactly 0 is not bankruptcy; a total of -200 is.
TEST(Accounts, SettlesTheTripAgainstTheRunningTotal) {
  struct Case {
    const char* name;
    float payment;
    float expenses;
    float totalBefore;
    // Already counts the trip being settled: 1,000 before and a loss of 500 on trip 2 average
    // (1000 - 500) / 2 = 250. On trip 1 no average line is expected.
    float tripsMade;
    std::vector<std::string> lines;  // from row 2, after the empty line
    bool bankrupt;
  };
  const std::vector<Case> cases{
      {"break even", 190, 190, 0, 1, {"Your net profit this trip was $    0.00", kDishes}, false},
      {"150", 340, 190, 0, 1, {"Your net profit this trip was $  150.00", kPraise, kDishes}, false},
      {"100 is not praised", 290, 190, 0, 1, {"Your net profit this trip was $  100.00", kDishes}, false},
      {"100.01 is", 290.01f, 190, 0, 1, {"Your net profit this trip was $  100.01", kPraise, kDishes}, false},
      {"good first trip", 1600, 300, 0, 1, {"Your net profit this trip was $1,300.00", kPraise}, false},
      {"losing first trip", 100, 300, 0, 1, {"Bad trip. . . You lost $  200.00", "     You are bankrupt !!!"}, true},
      {"loss after 1,000",
       0,
       500,
       1000,
       2,
       {"Bad trip. . . You lost $  500.00", "     Your average profit has been $  250.00", kDishes},
       false},
      {"300 after 100",
       490,
       190,
       100,
       2,
       {"Your net profit this trip was $  300.00", kPraise, "     Your average profit has been $  200.00", kDishes},
       false},
      {"good average",
       1190,
       190,
       1000,
       2,
       {"Your net profit this trip was $1,000.00", kPraise, "     Your average profit has been $1,000.00"},
       false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TestMachine m;
    GameState& s = m.game.state;
    s.tripProfit = k.payment;
    s.expenses = k.expenses;
    s.totalProfit = k.totalBefore;
    s.tripsMade = k.tripsMade;
    EXPECT_EQ(settleAccounts(m.game), k.bankrupt);
    EXPECT_EQ(m.row(1), "");
    for (std::size_t i = 0; i < k.lines.size(); ++i) EXPECT_EQ(m.row(2 + static_cast<int>(i)), k.lines[i]) << i;
    // An empty row after the last expected line catches a verdict that should not have been
    // printed.
    EXPECT_EQ(m.row(2 + static_cast<int>(k.lines.size())), "");
    EXPECT_FLOAT_EQ(s.tripProfit, k.payment - k.expenses);
    EXPECT_FLOAT_EQ(s.totalProfit, k.totalBefore + k.payment - k.expenses);
  }
}

TEST(Accounts, VerdictsHaveTheirColours) {
  TestMachine m;
  m.game.state.tripProfit = 340;
  m.game.state.expenses = 190;
  m.game.state.tripsMade = 1;
  settleAccounts(m.game);
  // A net profit of 150 on a first trip prints three lines, so the profit, the praise and the
  // dishes stand in rows 2, 3 and 4. Column 6 is the first one after the five-space indent.
  EXPECT_EQ(m.fg(2, 1), 15);  // the profit
  EXPECT_EQ(m.fg(3, 6), 14);  // the praise
  EXPECT_EQ(m.fg(4, 6), 14);  // the dishes
  EXPECT_EQ(m.console.screen().textColor(), 7);
}

TEST(Accounts, ALossShowsInTheColourLeftByTheLateFreight) {
  TestMachine m;
  m.game.state.tripProfit = 100;
  m.game.state.expenses = 300;
  m.game.state.tripsMade = 1;
  // Late freight leaves text colour 10 behind. The loss lines set no colour of their own, so
  // resetting it before the accounts would change how they look.
  m.console.setColors(10);
  EXPECT_TRUE(settleAccounts(m.game));
  EXPECT_EQ(m.fg(2, 1), 10);
  EXPECT_EQ(m.fg(3, 6), 10);
}

TEST(Accounts, TheRigIsRepossessedBetweenTwoPauses) {
  TestMachine m;
  showRepossession(m.game);
  // The rows are joined by newlines: row 1 is empty, the message starts in column 31 of row 2, and
  // row 3 is empty.
  EXPECT_EQ(m.rows(1, 3), "\n                              Your rig has been repossessed.\n");
  EXPECT_EQ(m.fg(2, 31), 1);
  EXPECT_EQ(m.console.screen().textColor(), 7);
  EXPECT_EQ(m.console.screen().cursorRow(), 4);
  EXPECT_EQ(m.events.lines, (std::vector<std::string>{"pause 4", "pause 5"}));
}

TEST(Accounts, AnotherTripTakesOnlyYOrN) {
  struct Case {
    const char* key;
    bool another;
  };
  for (const Case& k : {Case{"N", false}, Case{"n", false}, Case{"Y", true}, Case{"y", true}}) {
    SCOPED_TRACE(k.key);
    TestMachine m;
    // None of these four keys is an answer. They must be read and passed over without an echo,
    // which the empty key queue and the exact row text below confirm.
    m.keys.typeKey(keys::Enter);
    m.keys.typeKey(keys::Space);
    m.keys.type("x");
    m.keys.typeKey(keys::function(1));
    m.keys.type(k.key);
    EXPECT_EQ(askAnotherTrip(m.game), k.another);
    EXPECT_EQ(m.keys.keysLeft(), 0u);
    // The answer is echoed just as it was typed, so a small "n" stays small.
    EXPECT_EQ(m.rows(1, 4), std::string("\n\nDo you want to make another trip (Y or N)? ") + k.key + "\n");
    // Columns 35 and 40 are the Y and the N, which stand out in 15; column 37 is the "o" of "or"
    // in the normal colour.
    EXPECT_EQ(m.fg(3, 35), 15);
    EXPECT_EQ(m.fg(3, 37), 7);
    EXPECT_EQ(m.fg(3, 40), 15);
    EXPECT_EQ(m.console.screen().cursorRow(), 4);
  }
}

}  // namespace
}  // namespace haulaby
