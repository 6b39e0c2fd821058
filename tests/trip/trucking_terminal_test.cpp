/*
 * Plays the trucking terminal scene, from the cargo menu to a loaded truck, and checks the screen,
 * the pauses and the state handed to the trip. One key chooses the cargo and typed lines give the
 * weight, which is asked again until it is acceptable. chooseCargoAndLoad then fills in the tune,
 * the routes and the truck's starting values. Keys are queued before the call, as it returns only
 * when all of this is done.
 */
#include "trip/trucking_terminal.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/keys.hpp"
#include "console/tunes.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

// The note table must be there before the scene runs, because the arrival tune's frequencies are
// looked up in it.
void prepare(TestMachine& m) { m.game.state.noteFrequency = buildNoteTable(); }

// Counts rows that match the whole text exactly, so a message printed twice counts as two and a
// longer row does not count.
int rowsReading(const TestMachine& m, const std::string& text) {
  int n = 0;
  for (int r = 1; r <= 25; ++r) n += m.row(r) == text;
  return n;
}

// Looks for a recorded pause of exactly this length; the full line is compared, so a pause of 20
// would not pass for 2.
bool paused(const TestMachine& m, int seconds) {
  const auto& lines = m.events.lines;
  return std::find(lines.begin(), lines.end(), "pause " + std::to_string(seconds)) != lines.end();
}

class TruckingTerminal : public ::testing::Test {
 protected:
  TruckingTerminal() { prepare(m); }
  TestMachine m;
};

TEST_F(TruckingTerminal, ShowsTheCargoMenuAndTakesTheLoad) {
  m.keys.type("1");
  m.keys.typeLine("40000");
  chooseCargoAndLoad(m.game);

  EXPECT_EQ(m.rows(3, 15),
            "You are at the Los Angeles trucking terminal.\n"
            "Three types of cargo are available:\n"
            "\n"
            "    1--oranges  (highest profit if they don't spoil)\n"
            "    2--freight forwarding  (penalty for late delivery)\n"
            "    3--U.S. Mail  (lowest rate, but no hurry to arrive)\n"
            "\n"
            "The cargo is due in New York by 4 PM on Thursday.\n"
            "\n"
            "Which type of cargo do you want (1, 2, or 3)? 1\n"
            "How many pounds will you carry (40,000 is the legal limit)? 40000\n"
            "\n"
            "    They are loading your truck now.");
  EXPECT_EQ(m.fg(3, 1), 7);
  // In each menu row just the digit in column 5 is bright; the dash after it is already back to 7.
  for (int r : {6, 7, 8}) {
    EXPECT_EQ(m.fg(r, 5), 15) << r;
    EXPECT_EQ(m.fg(r, 6), 7) << r;
  }
  EXPECT_EQ(m.fg(10, 1), 15);  // the menu's 15 is still in force for the due date
  EXPECT_EQ(m.fg(12, 1), 7);
  EXPECT_EQ(m.fg(12, 34), 15);  // 1
  EXPECT_EQ(m.fg(12, 35), 7);
  EXPECT_EQ(m.fg(12, 37), 15);  // 2
  EXPECT_EQ(m.fg(12, 43), 15);  // 3
  EXPECT_EQ(m.fg(12, 44), 7);
  EXPECT_EQ(m.fg(12, 47), 7);  // the answer

  EXPECT_EQ(m.game.state.cargoType, 1);
  EXPECT_EQ(m.game.state.loadPounds, 40000.0f);
}

// The digit typed ahead always differs from the one pressed later, so if it were not thrown away
// the cargo type would come out wrong. "x", Enter and F1 arrive after the question and must be
// ignored.
TEST_F(TruckingTerminal, AcceptsOnlyACargoKeyPressedAfterTheQuestion) {
  for (const char* digit : {"1", "2", "3"}) {
    TestMachine fresh;
    prepare(fresh);
    fresh.keys.typeAhead(digit[0] == '2' ? "3" : "2");
    fresh.keys.type("x");
    fresh.keys.typeKey(keys::Enter);
    fresh.keys.typeKey(keys::function(1));
    fresh.keys.type(digit);
    fresh.keys.typeLine("30000");
    chooseCargoAndLoad(fresh.game);
    EXPECT_EQ(fresh.game.state.cargoType, digit[0] - '0');
    EXPECT_EQ(fresh.row(12), std::string("Which type of cargo do you want (1, 2, or 3)? ") + digit);
  }
}

// Both limits are themselves allowed: 25000 is accepted and 24999.5 refused, 50000 passes
// unremarked and 50000.5 is cut to 50000. An empty line is refused like a zero. Too little cargo
// asks again, while too much is cut without another question.
TEST_F(TruckingTerminal, PoundsBelowHalfALoadAreRefusedAndAboveAFullTrailerCut) {
  struct Case {
    std::vector<std::string> lines;
    float pounds;
    int refusals;
    bool trailerFull;
  };
  const std::vector<Case> cases{
      {{"25000"}, 25000, 0, false},
      {{"24999.5", "25000"}, 25000, 1, false},
      {{"", "-5", "0", "26000"}, 26000, 3, false},
      {{"45000"}, 45000, 0, false},  // over the legal limit, yet no concern of the terminal
      {{"30000.5"}, 30000.5f, 0, false},
      {{"50000"}, 50000, 0, false},
      {{"50000.5"}, 50000, 0, true},
      {{"100000"}, 50000, 0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.lines.front());
    TestMachine fresh;
    prepare(fresh);
    fresh.keys.type("2");
    for (const auto& line : k.lines) fresh.keys.typeLine(line);
    chooseCargoAndLoad(fresh.game);
    EXPECT_EQ(fresh.game.state.loadPounds, k.pounds);
    EXPECT_EQ(rowsReading(fresh, "You can't make a living on half a load."), k.refusals);
    EXPECT_EQ(rowsReading(fresh, "50,000 pounds of cargo has filled your trailer!"), k.trailerFull ? 1 : 0);
    // The two-second pause goes with the full trailer message alone, so its absence is checked in
    // the other cases as well.
    EXPECT_EQ(paused(fresh, 2), k.trailerFull);
  }
}

// The comma makes the line unreadable as one number, so the input routine itself repeats the
// question. The weight is never judged, and the half-load message must not appear.
TEST_F(TruckingTerminal, AWeightWithACommaIsAskedAgain) {
  m.keys.type("3");
  m.keys.typeLine("40,000");
  m.keys.typeLine("40000");
  chooseCargoAndLoad(m.game);
  EXPECT_EQ(m.rows(13, 15),
            "How many pounds will you carry (40,000 is the legal limit)? 40,000\n"
            "?Redo from start\n"
            "How many pounds will you carry (40,000 is the legal limit)? 40000");
  EXPECT_EQ(m.game.state.loadPounds, 40000.0f);
  EXPECT_EQ(rowsReading(m, "You can't make a living on half a load."), 0);
}

// Starting from one trip made and hour 0 shows that the trip count is raised to 2 instead of being
// set, and that loading takes one hour.
TEST_F(TruckingTerminal, LoadsTheTruckTheTuneAndTheRoutesInOneHour) {
  GameState& s = m.game.state;
  s.tripsMade = 1;  // a second trip
  s.hoursElapsed = 0;
  m.keys.type("1");
  m.keys.typeLine("40000");
  chooseCargoAndLoad(m.game);

  // The state's tune arrays are used from index 1 while kArrivalTune starts at 0, hence the i - 1.
  // Frequencies go through the note table, but durations are copied as they are.
  for (std::size_t i = 1; i <= 82; ++i) {
    const auto note = static_cast<std::size_t>(kArrivalTune[i - 1].first);
    EXPECT_EQ(s.tuneFrequency[i], static_cast<float>(s.noteFrequency[note])) << i;
    EXPECT_EQ(s.tuneDuration[i], kArrivalTune[i - 1].second) << i;
  }
  // The tune begins (54, 6), (54, 6), (52, 3).
  EXPECT_EQ(s.tuneFrequency[1], static_cast<float>(s.noteFrequency[54]));
  EXPECT_EQ(s.tuneFrequency[3], static_cast<float>(s.noteFrequency[52]));
  EXPECT_EQ(s.tuneDuration[3], 3.0f);
  // One value from the route table and the last stop of the southern route are enough to show that
  // the routes were loaded here.
  EXPECT_EQ(s.routeMiles[1], 2710);
  EXPECT_EQ(s.waypointPlace[2][25], "New York");
  EXPECT_EQ(s.tireWear, 10.0f);
  EXPECT_EQ(s.fuel, 190.0f);
  EXPECT_EQ(s.fuelGauge, 190.0f);
  EXPECT_EQ(s.nextWaypoint, 1);
  EXPECT_EQ(s.spareTires, 1.0f);
  EXPECT_EQ(s.speedLimit, 55);
  EXPECT_EQ(s.speedLimitColor, 15);
  EXPECT_EQ(s.tripsMade, 2.0f);
  EXPECT_EQ(s.hoursElapsed, 1);
  // Loading must draw no random number, and a 40000 pound load must not cause the full trailer
  // pause.
  EXPECT_EQ(m.random.drawn, 0);
  EXPECT_FALSE(paused(m, 2));
}

}  // namespace
}  // namespace haulaby
