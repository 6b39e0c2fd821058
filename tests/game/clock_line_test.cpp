/*
 * Checks how showClock turns hoursElapsed into a weekday, a 12-hour reading and a suffix, and how
 * it draws them on row 1. Each test builds a TestMachine and fills in the day names before the
 * call, because the drawn row takes its day from that table. The first test reads the derived
 * state fields, the other two the screen.
 */
#include "game/clock_line.hpp"

#include <gtest/gtest.h>

#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

void fillDayNames(GameState& s) {
  s.dayName = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
}

struct ClockCase {
  std::int16_t hoursElapsed;
  std::int16_t dayIndex;
  std::int16_t clockHour;
  const char* suffix;
};

TEST(ShowClock, DerivesDayAndTwelveHourForm) {
  // Hour 0 is Monday 8 AM, so 16 hours later the clock passes 24 and the day moves to 1. 160 is 6
  // * 24 + 16, the midnight that ends Sunday and wraps the day to 0; 168 is a full week.
  const ClockCase cases[] = {
      {0, 0, 8, "AM"},       {3, 0, 11, "AM"},      {4, 0, 12, "Noon"},   {5, 0, 1, "PM"},
      {15, 0, 11, "PM"},     {16, 1, 12, "Midnight"}, {17, 1, 1, "AM"},   {160, 0, 12, "Midnight"},
      {168, 0, 8, "AM"},     {144, 6, 8, "AM"},
  };
  for (const auto& c : cases) {
    TestMachine m;
    fillDayNames(m.game.state);
    m.game.state.hoursElapsed = c.hoursElapsed;
    showClock(m.game);
    EXPECT_EQ(m.game.state.dayIndex, c.dayIndex) << c.hoursElapsed;
    EXPECT_EQ(m.game.state.clockHour, c.clockHour) << c.hoursElapsed;
    EXPECT_EQ(m.game.state.clockSuffix, c.suffix) << c.hoursElapsed;
  }
}

TEST(ShowClock, DrawsRowOneInItsColoursAndLeavesCursorOnRowTwo) {
  TestMachine m;
  fillDayNames(m.game.state);
  // Another colour and cursor position are set first, so that the values expected below cannot be
  // left from the machine's start.
  m.console.setColors(12);
  m.console.moveCursor(10, 10);
  showClock(m.game);
  EXPECT_EQ(m.row(1), "             Day: Monday            Time:  8 AM");
  EXPECT_EQ(m.fg(1, 14), 7);   // "Day: "
  EXPECT_EQ(m.fg(1, 19), 15);  // "Monday"
  EXPECT_EQ(m.fg(1, 37), 7);   // "Time: "
  EXPECT_EQ(m.fg(1, 44), 15);  // the hour
  EXPECT_EQ(m.fg(1, 46), 15);  // "AM"
  EXPECT_EQ(m.console.screen().cursorRow(), 2);
  EXPECT_EQ(m.console.screen().cursorColumn(), 1);
  EXPECT_EQ(m.console.screen().textColor(), 7);
}

TEST(ShowClock, RedrawInPlaceLeavesNothingOfALongerReading) {
  TestMachine m;
  fillDayNames(m.game.state);
  // From column 44, "12 Midnight" takes 11 cells and "1 AM" only 4, so the second drawing has to
  // blank the 7 cells behind it.
  m.game.state.hoursElapsed = 16;
  showClock(m.game);
  EXPECT_EQ(m.row(1), "             Day: Tuesday           Time:  12 Midnight");
  m.game.state.hoursElapsed = 17;
  showClock(m.game);
  EXPECT_EQ(m.row(1), "             Day: Tuesday           Time:  1 AM");
}

}  // namespace
}  // namespace haulaby
