/*
 * Covers the patrol in two stages. patrolPursuit makes one draw against a chance that grows with
 * speed and route factor; if the truck is noticed it sounds the siren and goes on to the ticket.
 * patrolTicket, also called directly, counts the offence, books the waiting hours and then either
 * fines the driver or, at the fourth offence, jails him. The bool result is true for jail and
 * false when the trip goes on, so the offence count set beforehand decides the ending.
 */
#include "road/highway_patrol.hpp"

#include <gtest/gtest.h>

#include "road/road_fixture.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

struct Pursuit {
  const char* name;
  std::int16_t route;
  std::int16_t routeFactor;
  std::int16_t speed;
  float chanceTimes1100;  // p squared, with p = 2 x routeFactor + the MPH over the limit - 5
};

// With the limit at 55, the first row gives p = 2 x 4 + 7 - 5 = 10, so 100 / 1100. At 82 MPH the
// northern route gives p = 8 + 27 - 5 = 30, so 900 / 1100, and the southern one 2 + 27 - 5 = 24,
// so 576 / 1100.
TEST(HighwayPatrol, NoticesTheTruckWithChancePSquaredIn1100) {
  const Pursuit pursuits[] = {
      {"northern, 7 over", 1, 4, 62, 100},
      {"middle, 9 over", 0, 2, 64, 64},
      {"northern at the cap", 1, 4, 82, 900},
      {"southern at the cap", 2, 1, 82, 576},
  };
  for (const Pursuit& p : pursuits) {
    for (const bool noticed : {true, false}) {
      SCOPED_TRACE(std::string(p.name) + (noticed ? ", noticed" : ", not noticed"));
      TestMachine m;
      GameState& s = m.game.state;
      test::prepareRoadTrip(s);
      s.route = p.route;
      s.routeFactor = p.routeFactor;
      s.speed = p.speed;
      const float chance = p.chanceTimes1100 / 1100;
      // A draw below the chance notices the truck. Probing 0.0005 to either side pins the
      // threshold without resting on float equality at the limit itself.
      m.random.give({noticed ? chance - 0.0005f : chance + 0.0005f});
      // Queued only when noticed, because the check for leftover values would otherwise fail on
      // draws that a missed truck never uses.
      if (noticed) m.random.give({0.0f, 0.0f});  // the fine's two draws

      EXPECT_FALSE(patrolPursuit(m.game));

      EXPECT_EQ(s.policeStopped, noticed ? 1 : 0);
      EXPECT_EQ(s.offenseCount, noticed ? 1 : 0);
      EXPECT_EQ(m.events.tones().size(), noticed ? 206u : 0u);
      EXPECT_EQ(m.random.valuesLeft(), 0u);
    }
  }
}

// A sweep is 21 tones up from 800 to 1000 in steps of 10 and 21 down again, with both end tones
// sounded twice at the turns. Four sweeps fill indices 0 to 167; the fall from 780 to 40 in steps
// of 20 adds 38 more, 206 in all.
TEST(HighwayPatrol, SirenSweepsFourTimesThenFallsTo40Hertz) {
  TestMachine m;
  GameState& s = m.game.state;
  test::prepareRoadTrip(s);
  s.routeFactor = 4;
  s.route = 1;
  s.speed = 82;
  m.random.give({0.0f, 0.0f, 0.0f});
  patrolPursuit(m.game);

  const auto tones = m.events.tones();
  ASSERT_EQ(tones.size(), 206u);
  EXPECT_EQ(tones[0], "tone 800 0.5");
  EXPECT_EQ(tones[1], "tone 810 0.5");
  EXPECT_EQ(tones[20], "tone 1000 0.5");
  EXPECT_EQ(tones[21], "tone 1000 0.5");
  EXPECT_EQ(tones[41], "tone 800 0.5");
  EXPECT_EQ(tones[42], "tone 800 0.5");
  EXPECT_EQ(tones[167], "tone 800 0.5");
  EXPECT_EQ(tones[168], "tone 780 0.5");
  EXPECT_EQ(tones[205], "tone 40 0.5");
  // An empty line after the siren, then the pull-over.
  EXPECT_EQ(m.rows(1, 2), "\nSmokey is behind you with his lights on.  Pull over!");
}

struct Ticket {
  const char* name;
  std::int16_t route;
  std::int16_t offensesBefore;
  std::int16_t speed;
  // An initializer_list only refers to its floats. Brace-initialising this aggregate keeps them
  // alive as long as the array of tickets; a constructor taking the list would end that.
  std::initializer_list<float> draws;  // the rate per MPH, then the base fine
  const char* offenseLine;
  std::int16_t wordColor;
  const char* waitLine;
  const char* fineLine;
  const char* payLine;
  float fine;
};

// The first row is 9 MPH over the limit: 15 + 2 x 9 = 33. The third is 27 over: 64 + 14 x 27 =
// 442. A fine of 0 still prints its lines and takes both pauses.
TEST(HighwayPatrol, TicketCostsHoursAndAFineThatGrowWithEachOffence) {
  const Ticket tickets[] = {
      {"first, southern", 2, 0, 64, {0.5f, 0.25f}, "See the justice of the peace for your first offense.", 12,
       "     Wait 1 hours for your hearing.",
       "     The fine is $ 15.00 plus $ 2.00 for each MPH over the limit.", "     Pay $   33", 33},
      {"first, middle, nothing to pay", 0, 0, 64, {0.0f, 0.0f},
       "See the justice of the peace for your first offense.", 12, "     Wait 1 hours for your hearing.",
       "     The fine is $  0.00 plus $ 0.00 for each MPH over the limit.", "     Pay $    0", 0},
      {"third, northern", 1, 2, 82, {0.99f, 0.99f}, "See the justice of the peace for your third offense.", 14,
       "     Wait 3 hours for your hearing.",
       "     The fine is $ 64.00 plus $14.00 for each MPH over the limit.", "     Pay $  442", 442},
  };
  for (const Ticket& t : tickets) {
    SCOPED_TRACE(t.name);
    TestMachine m;
    GameState& s = m.game.state;
    test::prepareRoadTrip(s);
    s.route = t.route;
    s.speed = t.speed;
    s.offenseCount = t.offensesBefore;
    // Keeps the colour in step with the count, as earlier offences would have: it stands at 11 + n
    // after offence n, and the ordinal word is printed in the raised colour.
    s.offenseColor = static_cast<std::int16_t>(11 + t.offensesBefore);
    s.hoursElapsed = 10;
    s.hoursAwake = 5;
    m.random.give(t.draws);

    EXPECT_FALSE(patrolTicket(m.game));

    EXPECT_EQ(m.row(1), "Smokey is behind you with his lights on.  Pull over!");
    EXPECT_EQ(m.fg(1, 1), 11);
    EXPECT_EQ(m.row(2), "");
    EXPECT_EQ(m.row(3), t.offenseLine);
    EXPECT_EQ(m.fg(3, 38), 7);
    EXPECT_EQ(m.fg(3, 39), t.wordColor);
    EXPECT_EQ(m.row(4), t.waitLine);
    EXPECT_EQ(m.row(5), t.fineLine);
    EXPECT_EQ(m.row(6), t.payLine);
    EXPECT_EQ(m.fg(6, 10), 15);
    const std::int16_t n = static_cast<std::int16_t>(t.offensesBefore + 1);
    EXPECT_EQ(s.offenseCount, n);
    EXPECT_EQ(s.offenseColor, 11 + n);
    EXPECT_EQ(s.hoursElapsed, 10 + n);
    EXPECT_EQ(s.hoursAwake, 5 + n);
    EXPECT_EQ(s.expenses, 190 + t.fine);
    EXPECT_EQ(s.policeStopped, 0);
    EXPECT_EQ(m.events.pauses(), (std::vector<std::string>{"pause 2", "pause 8"}));
    EXPECT_EQ(m.random.valuesLeft(), 0u);
  }
}

// The hearing still costs its 4 hours, but expenses stay at 190 and no fine is drawn. The result
// turns true, which tells the caller that the trip is over.
TEST(HighwayPatrol, FourthOffenceIsJailWithoutAFine) {
  TestMachine m;
  GameState& s = m.game.state;
  test::prepareRoadTrip(s);
  s.route = 1;
  s.speed = 70;
  s.offenseCount = 3;
  s.offenseColor = 14;
  s.hoursElapsed = 40;
  s.hoursAwake = 2;

  EXPECT_TRUE(patrolTicket(m.game));

  EXPECT_EQ(m.rows(3, 6),
            "See the justice of the peace for your fourth offense.\n"
            "     Wait 4 hours for your hearing.\n"
            "  You are sentenced to 30 days in jail for reckless driving.\n"
            "            Your I.C.C. driver's license is revoked !");
  EXPECT_EQ(m.fg(3, 39), 15);
  EXPECT_EQ(m.fg(5, 3), 13);
  EXPECT_EQ(m.fg(6, 13), 10);
  EXPECT_EQ(m.console.screen().textColor(), 7);
  EXPECT_EQ(s.hoursElapsed, 44);
  EXPECT_EQ(s.hoursAwake, 6);
  EXPECT_EQ(s.expenses, 190);
  EXPECT_EQ(m.events.pauses(), (std::vector<std::string>{"pause 2", "pause 2"}));
  EXPECT_EQ(m.random.drawn, 0);
}

}  // namespace
}  // namespace haulaby
