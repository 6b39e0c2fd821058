/*
 * Drives blowTire down its two paths, which the number of spare tires selects. With a spare on
 * board one random draw settles both the side and the hours of the change; without one a tow truck
 * costs fixed money and time and nothing is drawn. The scripted draws are queued before the call,
 * and the state, screen rows and pauses are read after it.
 */
#include "road/flat_tire.hpp"

#include <gtest/gtest.h>

#include "road/road_fixture.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

TEST(FlatTire, SoundsTheWarningThenAnnouncesTheFlatInYellow) {
  TestMachine m;
  test::prepareRoadTrip(m.game.state);
  // The prepared trip carries one spare, so the change of tire needs this draw.
  m.random.give({0.0f});
  blowTire(m.game);

  std::vector<std::string> warning;
  // Five rounds of four tones make 20; the order matters as well as the number.
  for (int i = 0; i < 5; ++i)
    for (const char* tone : {"tone 1000 1", "tone 2000 1", "tone 3000 1", "tone 2000 1"}) warning.push_back(tone);
  EXPECT_EQ(m.events.tones(), warning);
  EXPECT_EQ(m.rows(1, 3), "\nYou just blew a tire !!\n");
  EXPECT_EQ(m.fg(2, 1), 14);
  EXPECT_EQ(m.console.screen().textColor(), 7);
}

struct TireChange {
  const char* name;
  float spareTires;
  float tireWear;
  float draw;
  const char* line;
  const char* side;
  std::int16_t hours;
  float wearAfter;
};

// A draw of 0.49 means the outside tire and 1 hour, 0.5 the inside tire and 2 hours. Hours awake
// rise by one more than the clock: 4 + 1 + 1 = 6 in the first row.
TEST(FlatTire, ChangingTheTireOnBoardTakesOneOrTwoHours) {
  const TireChange changes[] = {
      // Every tire on board lowers the wear by 2, so two new tires take it below zero.
      {"outside, one spare", 1, 10, 0.49f, "     It took 1 hours to change the outside tire.", "outside", 1, 8},
      {"inside, two new tires", 2, 2, 0.5f, "     It took 2 hours to change the inside tire.", "inside", 2, -2},
  };
  for (const TireChange& c : changes) {
    SCOPED_TRACE(c.name);
    TestMachine m;
    GameState& s = m.game.state;
    test::prepareRoadTrip(s);
    s.spareTires = c.spareTires;
    s.tireWear = c.tireWear;
    s.hoursElapsed = 12;
    s.hoursAwake = 4;
    m.random.give({c.draw});

    blowTire(m.game);

    EXPECT_EQ(m.row(4), c.line);
    EXPECT_EQ(s.tireSide, c.side);
    EXPECT_EQ(s.spareTires, 0);
    EXPECT_EQ(s.tireWear, c.wearAfter);
    EXPECT_EQ(s.hoursElapsed, 12 + c.hours);
    EXPECT_EQ(s.hoursAwake, 4 + c.hours + 1);
    EXPECT_EQ(s.expenses, 190);
    EXPECT_EQ(m.events.pauses(), std::vector<std::string>{"pause 3"});
    EXPECT_EQ(m.random.valuesLeft(), 0u);
  }
}

// The clock and the hours awake both gain exactly 4 here, without the extra waking hour of a
// change on the road.
TEST(FlatTire, WithoutASpareTheTowTruckBringsOneForMoneyAndFourHours) {
  TestMachine m;
  GameState& s = m.game.state;
  test::prepareRoadTrip(s);
  s.spareTires = 0;
  s.tireWear = 8;
  s.hoursElapsed = 12;
  s.hoursAwake = 4;

  blowTire(m.game);

  EXPECT_EQ(m.rows(4, 7),
            "Since your spare has already been used, you have to call a tow truck\n"
            "from town to deliver a new tire for you.\n"
            "     This service cost $400.00 and took 4 hours.\n");
  EXPECT_EQ(s.hoursElapsed, 16);
  EXPECT_EQ(s.hoursAwake, 8);
  EXPECT_EQ(s.expenses, 590);
  EXPECT_EQ(s.spareTires, 0);
  EXPECT_EQ(s.tireWear, 8);
  EXPECT_EQ(m.events.pauses(), std::vector<std::string>{"pause 2"});
  EXPECT_EQ(m.random.drawn, 0);
}

}  // namespace
}  // namespace haulaby
