/*
 * Checks the crash report and the question that offers a new game. The cause shown is worked out
 * from fatigue, weather and speed in the game state, without a random draw, so the tests set those
 * three and compare rows, colours and sounds. The question is tested by itself with typed keys.
 */
#include "road/crash.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/forced_end.hpp"
#include "road/road_fixture.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::placed;
using test::TestMachine;

// The leading blanks belong to the expected text, because a row is compared from column 1.
const std::string kAsleep = "                         You fell asleep at the wheel.";
const std::string kDitch = "               You drove off the road into a snow filled ditch.";
const std::string kPickUp = "                 You rear-ended a pick-up with no tail lights.";
const std::string kSpeedKills = "                                 Speed kills !";
const std::string kSlick = "               You hit a slick spot and skidded off the road.";
const std::string kDrunk = "                          A drunk driver rammed your rig.";
const std::string kToughLuck = "                                   Tough luck !";

// Several causes can fit one crash, so the order matters. A blizzard at fatigue 25 is blamed on
// sleep at 64 MPH but on the ditch at 65, while fatigue 100 means sleep even at 82. Speed at 66
// wins over a wet road, and the drunk driver is left for when nothing else fits.
TEST(ShowCrash, TellsTheFirstCauseThatHolds) {
  const struct {
    const char* name;
    std::int16_t fatigue;
    std::int16_t weather;
    std::int16_t speed;
    std::string cause;
    int color;
  } cases[] = {
      {"fatigued at 64 in a blizzard", 25, 50, 64, kAsleep, 11},
      {"fatigued at 65 in a blizzard", 25, 50, 65, kDitch, 15},
      {"exhausted, fast, in fog", 100, 10, 82, kAsleep, 11},
      {"rested in fog", 1, 10, 55, kPickUp, 14},
      {"fatigued at 70, clear", 25, 1, 70, kSpeedKills, 10},
      {"tired at 66, wet road", 8, 3, 66, kSpeedKills, 10},
      {"rested on a wet road", 1, 3, 55, kSlick, 9},
      {"fatigued at 65, clear", 25, 1, 65, kDrunk, 13},
  };
  for (const auto& c : cases) {
    TestMachine m;
    GameState& s = m.game.state;
    test::setUpDeparture(s, 0);
    s.fatigueFactor = c.fatigue;
    s.weatherFactor = c.weather;
    s.speed = c.speed;
    showCrash(m.game);
    EXPECT_EQ(m.row(14), c.cause) << c.name;
    // Column 30 is still indentation in the speed message, so the blanks must be printed in the
    // cause's colour too.
    EXPECT_EQ(m.fg(14, 30), c.color) << c.name;
    if (c.cause == kDrunk) {
      EXPECT_EQ(m.row(15), kToughLuck);
      EXPECT_EQ(m.fg(15, 36), 15);
    } else {
      EXPECT_EQ(m.row(15), "") << c.name;
    }
  }
}

TEST(ShowCrash, DrawsTheReportWithSoundFlashesAndTheMilesLeft) {
  TestMachine m;
  GameState& s = m.game.state;
  test::setUpDeparture(s, 0);
  s.odometer = 1200;
  s.fatigueFactor = 2;
  s.weatherFactor = 10;
  s.speed = 55;
  showCrash(m.game);

  EXPECT_EQ(m.console.screen().borderColor(), 14);
  EXPECT_EQ(m.rows(1, 11), std::string(10, '\n'));
  EXPECT_EQ(m.row(12), placed({{36, "C R A S H !!"}}));
  EXPECT_EQ(m.fg(12, 36), 14);  // the last of the flashing colours
  EXPECT_EQ(m.row(13), "");
  EXPECT_EQ(m.row(14), kPickUp);
  EXPECT_EQ(m.rows(15, 16), "\n");
  // The miles left come from the odometer: 2850 - 1200 = 1650.
  EXPECT_EQ(m.row(17), "                     You only had  1650  miles to go!");
  EXPECT_EQ(m.row(18), "");
  EXPECT_EQ(m.row(19), "                          You lose your truck & profits.");
  EXPECT_EQ(m.console.screen().cursorRow(), 21);
  EXPECT_EQ(m.console.screen().textColor(), 7);

  // The four tones are played in five rounds, making 20 events whose order counts.
  std::vector<std::string> sound;
  for (int i = 0; i < 5; ++i) {
    for (const char* tone : {"tone 1020 4", "tone 2000 1", "tone 300 2", "tone 32767 1"}) sound.push_back(tone);
  }
  EXPECT_EQ(m.events.tones(), sound);
  EXPECT_EQ(m.events.pauses(), std::vector<std::string>{"pause 2"});
  EXPECT_EQ(m.random.drawn, 0);
}

// Either case of Y and N is accepted. In "xY" the x is consumed without an answer or an echo, and
// the Y then returns true.
TEST(AskStartOver, IgnoresOtherKeysAndEchoesNothing) {
  const struct {
    const char* keys;
    bool startOver;
  } cases[] = {{"xY", true}, {"qy", true}, {"1N", false}, {"n", false}};
  for (const auto& c : cases) {
    TestMachine m;
    m.console.moveCursor(20, 1);
    m.keys.type(c.keys);
    EXPECT_EQ(askStartOver(m.game), c.startOver) << c.keys;
    EXPECT_EQ(m.row(20), "");
    EXPECT_EQ(m.row(21), "Do you want to start over (Y or N)?") << c.keys;
    // Column 28 is the bright Y and column 30 the "or" in the normal colour.
    EXPECT_EQ(m.fg(21, 28), 15);
    EXPECT_EQ(m.fg(21, 30), 7);
    EXPECT_EQ(m.keys.keysLeft(), 0u);
  }
}

}  // namespace
}  // namespace haulaby
