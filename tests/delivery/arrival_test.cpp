/*
 * Runs the whole arrival in New York and checks it from the flashing banner to the payment for
 * each cargo. arriveAfter prepares a finished trip, and arriveInNewYork then shows the banner,
 * plays the tune, waits for the warehouse if it is closed, reports length and costs, and leaves
 * the payment in tripProfit. Hours count from Monday 8 AM, so hour 72 is Thursday 8 AM. The
 * waiting time is added before the cargo is paid, which is why the arrival hour alone does not
 * decide the amount.
 */
#include "delivery/arrival.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

// A trip that reached New York: 40,000 pounds, the tune loaded, 190 dollars spent.
void arriveAfter(GameState& s, std::int16_t cargo, std::int16_t hours) {
  s.dayName = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  s.cargoType = cargo;
  s.loadPounds = 40000;
  s.hoursElapsed = hours;
  s.expenses = 190;
  for (std::size_t i = 1; i <= 82; ++i) {
    s.tuneFrequency[i] = 441;
    // The last note has stored length 1, so the tune ends on a half tick with no silent tick after
    // it.
    s.tuneDuration[i] = i == 82 ? 1.0f : 2.0f;
  }
}

// The screen as the player sees it at each wait, for the banner that is gone by the end.
class RecordingDisplay final : public Display {
 public:
  // The same picture may be presented many times, so a colour is noted only when it differs from
  // the one before. The flag can only go from true to false: one frame with a wrong background,
  // border or neighbouring line spoils it for good.
  void present(const Screen& screen, CursorShape) override {
    const Cell& w = screen.cell(12, 37);
    if (w.character == 'W') {
      if (welcomeColors.empty() || welcomeColors.back() != w.foreground) welcomeColors.push_back(w.foreground);
      welcomeOnGreen = welcomeOnGreen && w.background == 2 && screen.borderColor() == 1 &&
                       screen.cell(13, 39).character == 'T' && screen.cell(14, 36).character == 'N';
    }
  }
  std::vector<int> welcomeColors;
  bool welcomeOnGreen = true;
};

TEST(Arrival, FlashesTheBannerOnGreenThenPlaysTheTuneInForeground) {
  // The machine is put together by hand here because the banner can only be seen through a display
  // that records each frame.
  VirtualClock clock;
  test::TestKeys keys{clock};
  RecordingDisplay display;
  SilentAudio audio;
  test::EventLog events;
  test::TestRandom random;
  Console console{display, keys, clock, audio, &events};
  Game game{console, random};
  arriveAfter(game.state, 3, 79);
  keys.typeAhead("x");

  arriveInNewYork(game);

  std::vector<int> expected;
  for (int pass = 0; pass < 5; ++pass)
    for (int color = 10; color <= 14; ++color) expected.push_back(color);
  // Each pass ends on 14 and the next begins on 10, so no two neighbours are equal and all 25
  // changes survive the recorder's filter.
  EXPECT_EQ(display.welcomeColors, expected);
  EXPECT_TRUE(display.welcomeOnGreen);
  EXPECT_EQ(keys.keysLeft(), 0u);  // the key typed ahead was thrown away

  // Cut off whatever sounds, foreground, then each note at half its length with a silent tick after
  // it unless its stored length is 1.
  const auto& lines = events.lines;
  // Stops the test before the fixed indexes below could run past the end of a short log.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "tone stop");
  EXPECT_EQ(lines[1], "mode foreground");
  EXPECT_EQ(lines[2], "tone 441 1");
  EXPECT_EQ(lines[3], "tone 32767 1");
  const auto tones = events.tones();
  ASSERT_EQ(tones.size(), 1u + 82u + 81u);  // the cut-off, the notes, the silent ticks
  EXPECT_EQ(tones.back(), "tone 441 0.5");
  const auto pauseOne = std::find(lines.begin(), lines.end(), "pause 1");
  ASSERT_NE(pauseOne, lines.end());
  // The line just before the first pause is the last note, so nothing else sounds between the tune
  // and the report.
  EXPECT_EQ(*(pauseOne - 1), "tone 441 0.5");

  EXPECT_EQ(console.screen().paperColor(), 0);
  EXPECT_EQ(console.screen().borderColor(), 1);
  EXPECT_EQ(random.drawn, 0);
}

TEST(Arrival, TheWarehouseTakesLoadsFromEightToFiveAndFromSixToSeven) {
  struct Case {
    std::int16_t arrival;
    std::int16_t delivered;
  };
  // Hour 81 is Thursday 5 PM and still accepted; 82 is 6 PM and waits for Friday 8 AM, hour 96.
  // Hour 93 is Friday 5 AM and waits too, while 94, at 6 AM, is taken at once.
  for (const Case& k : {Case{81, 81}, Case{82, 96}, Case{93, 96}, Case{94, 94}, Case{58, 72}}) {
    SCOPED_TRACE(k.arrival);
    TestMachine m;
    arriveAfter(m.game.state, 3, k.arrival);
    arriveInNewYork(m.game);
    EXPECT_EQ(m.game.state.hoursElapsed, k.delivered);
    const bool closed = k.delivered != k.arrival;
    // The notice in row 5 pushes the report down by one row.
    const int lengthRow = closed ? 7 : 6;
    EXPECT_EQ(m.row(5), closed ? "The warehouse is closed for the night.  Come back tomorrow." : "");
    if (closed) {
      EXPECT_EQ(m.fg(5, 1), 14);
      EXPECT_NE(m.row(1).find(" 8 AM"), std::string::npos);  // redrawn at the next morning
      EXPECT_NE(std::find(m.events.lines.begin(), m.events.lines.end(), "pause 2"), m.events.lines.end());
    }
    EXPECT_EQ(m.row(lengthRow - 1), "");
    EXPECT_EQ(m.row(lengthRow).rfind("You completed the trip in", 0), 0u);
  }
}

TEST(Arrival, ReportsTheTripLengthAndTheTruckPayment) {
  struct Case {
    std::int16_t hours;
    const char* length;
    const char* truck;
  };
  // 79 hours are 3 x 24 + 7. A single hour left over is not mentioned, as 73 shows, but two are.
  // The truck cost rises from 340 to 425 when the fourth full day is reached. All four hours fall
  // while the warehouse is open, so the rows do not shift.
  for (const Case& k : {Case{79, "You completed the trip in 3 days & 7 hours.", "$  340"},
                        Case{96, "You completed the trip in 4 days.", "$  425"},
                        Case{73, "You completed the trip in 3 days.", "$  340"},
                        Case{74, "You completed the trip in 3 days & 2 hours.", "$  340"}}) {
    SCOPED_TRACE(k.hours);
    TestMachine m;
    arriveAfter(m.game.state, 2, k.hours);
    m.game.state.expenses = 1234.5f;
    arriveInNewYork(m.game);
    EXPECT_EQ(m.rows(6, 9), std::string(k.length) +
                                "\n     Trip expenses totaled $1,234.50"
                                "\n     Truck payment, insurance and taxes cost " +
                                k.truck + "\n");
    EXPECT_EQ(m.fg(6, 1), 11);
    EXPECT_EQ(m.fg(7, 6), 7);
    // The printed expenses are those before the truck payment, which is added to the state
    // afterwards.
    EXPECT_EQ(m.game.state.expenses, 1234.5f + (k.hours >= 96 ? 425.0f : 340.0f));
  }
}

struct OrangeCase {
  std::int16_t hours;  // at arrival
  std::int16_t damage;
  // The random draw handed to the game. With r = 0.7 the extra damage is the whole part of 0.7 x
  // 3, which is 2 steps on day five and twice that on day six.
  float r;
  float payment;
  std::vector<std::string> lines;  // from row 10 on
};

// The base is 40,000 x 0.065 = 2,600. Each step of damage takes off 5%, so 6 steps leave 2600 x
// 0.70 = 1,820. At 7 steps the load is spoiled and costs 50 instead. The bonus ends at hour 80:
// hour 79 still earns 100, and hour 72 earns 800.
TEST(Arrival, OrangesPayWithTheEarlyBonusLessDamage) {
  const std::string collect = "Collect six-and-a-half cents per pound for good oranges.";
  const std::string bonus = "     Since the oranges are early, you recieved a bonus of :$";
  const std::vector<OrangeCase> cases{
      // Wednesday 6 PM waits for Thursday 8 AM and earns the bonus of hour 72.
      {58, 0, 0.5f, 3400, {collect, bonus + " 800", "     Total for the load: $ 3,400.00", ""}},
      {70, 0, 0.5f, 4600, {collect, bonus + " 2000", "     Total for the load: $ 4,600.00", ""}},
      {79, 0, 0.99f, 2700, {collect, bonus + " 100", "     Total for the load: $ 2,700.00", ""}},
      {80, 0, 0.5f, 2600, {collect, "     Total for the load: $ 2,600.00", ""}},
      // Four days and no more: no damage at the dock whatever the draw.
      {96, 0, 0.99f, 2600, {collect, "     Total for the load: $ 2,600.00", ""}},
      {96, 6, 0.5f, 1820,
       {collect, "     Total for the load: $ 2,600.00", "     Part of the load is damaged.  Subtract 30%.",
        "     Net payment is $1,820.00.", ""}},
      {96, 7, 0.5f, -50, {"Your oranges have spoiled.  Haul them to the dump!", ""}},
      // Five days: 0, 1 or 2 more steps; six days: 0, 2 or 4.
      {121, 0, 0.2f, 2600, {collect, "     Total for the load: $ 2,600.00", ""}},
      {121, 0, 0.7f, 2340,
       {collect, "     Total for the load: $ 2,600.00", "     Part of the load is damaged.  Subtract 10%.",
        "     Net payment is $2,340.00.", ""}},
      {144, 1, 0.9f, 1950,
       {collect, "     Total for the load: $ 2,600.00", "     Part of the load is damaged.  Subtract 25%.",
        "     Net payment is $1,950.00.", ""}},
      {144, 3, 0.7f, -50, {"Your oranges have spoiled.  Haul them to the dump!", ""}},
  };
  for (const OrangeCase& k : cases) {
    SCOPED_TRACE(std::to_string(k.hours) + "/" + std::to_string(k.damage));
    TestMachine m;
    arriveAfter(m.game.state, 1, k.hours);
    m.game.state.cargoDamage = k.damage;
    m.random.give({k.r});
    arriveInNewYork(m.game);
    // One number is drawn for every orange load, even when it cannot add damage, so the random
    // sequence does not depend on the hour.
    EXPECT_EQ(m.random.drawn, 1);
    EXPECT_FLOAT_EQ(m.game.state.tripProfit, k.payment);
    // The report moves down one row when the warehouse line stands above it.
    const int first = m.game.state.hoursElapsed != k.hours ? 11 : 10;
    for (std::size_t i = 0; i < k.lines.size(); ++i) EXPECT_EQ(m.row(first + static_cast<int>(i)), k.lines[i]) << i;
    EXPECT_EQ(m.fg(first, 1), 11);
    // Each case lists at least two lines, so index 1 exists; for a spoiled load it is the empty
    // row.
    if (k.lines[1].rfind(bonus, 0) == 0) {
      EXPECT_EQ(m.fg(first + 1, 6), 14);
      EXPECT_EQ(m.fg(first + 2, 6), 7);
    }
  }
}

TEST(Arrival, FreightIsLateFromFridaySevenAM) {
  struct Case {
    std::int16_t hours;
    float payment;
    bool late;
  };
  // Hour 94 is Friday 6 AM and on time, 95 is 7 AM and late. The screen keeps the full 40,000 x
  // 0.05 = 2,000, and only tripProfit shows the penalty: 2000 - 200 = 1,800.
  for (const Case& k : {Case{94, 2000, false}, Case{95, 1800, true}}) {
    SCOPED_TRACE(k.hours);
    TestMachine m;
    arriveAfter(m.game.state, 2, k.hours);
    arriveInNewYork(m.game);
    EXPECT_EQ(m.rows(10, 12), std::string("Collect five cents a pound for freight.\n"
                                          "     Total for load = $2,000.00\n") +
                                  (k.late ? "     You're late!!  Subtract ten percent penalty." : ""));
    EXPECT_EQ(m.fg(10, 1), 13);
    EXPECT_EQ(m.fg(11, 6), 13);
    EXPECT_FLOAT_EQ(m.game.state.tripProfit, k.payment);
    // The late line's colour stays for the accounts.
    EXPECT_EQ(m.console.screen().textColor(), k.late ? 10 : 7);
    EXPECT_EQ(m.random.drawn, 0);
  }
}

TEST(Arrival, MailPaysByWeightAloneAndShowsNoTotal) {
  TestMachine m;
  // Hour 125 would be late for freight, and the damage set below would cost an orange load 25%.
  // Mail ignores both and pays 40,000 x 0.0475 = 1,900, but the damage is still cleared.
  arriveAfter(m.game.state, 3, 125);
  m.game.state.cargoDamage = 5;
  arriveInNewYork(m.game);
  EXPECT_EQ(m.rows(10, 11), "Postmaster pays 4.75 cents per pound on delivery.\n");
  EXPECT_EQ(m.fg(10, 1), 11);
  EXPECT_EQ(m.console.screen().textColor(), 7);
  EXPECT_FLOAT_EQ(m.game.state.tripProfit, 1900);
  EXPECT_EQ(m.game.state.cargoDamage, 0);
  EXPECT_EQ(m.console.screen().cursorRow(), 11);
  EXPECT_EQ(m.random.drawn, 0);
}

}  // namespace
}  // namespace haulaby
