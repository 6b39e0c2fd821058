/*
 * Plays whole visits to visitTruckStop from scripted keys and random draws. A visit runs from the
 * offer through diesel, a tire if there is no spare, and the sleep question to the rest, and each
 * answer must be queued in that order. When the keys run out in the middle of a question ForcedEnd
 * is thrown, which many cases use to halt at a chosen prompt and inspect the state booked so far.
 * After a rest an orange load can lead back to the fuel sale, so one call may pass the gallons and
 * sleep questions twice.
 */
#include "road/truck_stop.hpp"

#include <gtest/gtest.h>

#include "console/forced_end.hpp"
#include "road/road_fixture.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;
using test::WatchedMachine;

// The nonzero legsSinceStop shows whether a visit resets it: stopping brings it to 0, declining
// leaves 4. The spare from the road trip suppresses the tire offer unless a case removes it.
void prepareStop(GameState& s) {
  test::prepareRoadTrip(s);
  s.legsSinceStop = 4;
  s.fuel = 100;
  s.fuelGauge = 100;
  s.hoursElapsed = 10;
  s.hoursAwake = 5;
}

// hoursElapsed before the visit such that, after the visit's hour, the rest begins at this hour of day.
std::int16_t elapsedForRestAt(int hour24) { return static_cast<std::int16_t>((hour24 - 9 + 24) % 24 + 24); }

// The blank after 1109 in the prefix keeps a longer frequency that starts with the same digits
// from being counted.
int alarmTones(const test::EventLog& log) {
  int count = 0;
  for (const auto& tone : log.tones())
    if (tone.rfind("tone 1109 ", 0) == 0) ++count;
  return count;
}

// Driving on books the hour on hoursAwake alone; stopping books it on hoursElapsed alone. The
// refused offer also stays on record in stopOffered, which an accepted one returns to 0.
TEST(TruckStop, DecliningTheOfferCostsAnHourAwake) {
  TestMachine m;
  GameState& s = m.game.state;
  prepareStop(s);
  m.keys.type("xn");  // a key outside the list is ignored

  visitTruckStop(m.game);

  EXPECT_EQ(m.row(1), "");
  EXPECT_EQ(m.row(2), "Truck stop ahead.  Do you want to stop (Y or N)? n");
  EXPECT_EQ(m.fg(2, 41), 15);
  EXPECT_EQ(m.fg(2, 42), 7);
  EXPECT_EQ(m.fg(2, 46), 15);
  EXPECT_EQ(m.fg(2, 47), 7);
  EXPECT_EQ(s.stopOffered, 1);
  EXPECT_EQ(s.hoursAwake, 6);
  EXPECT_EQ(s.hoursElapsed, 10);
  EXPECT_EQ(s.legsSinceStop, 4);
  EXPECT_EQ(m.random.drawn, 0);
}

struct Purchase {
  const char* name;
  float priceDraw;
  float fuelBefore;
  const char* gallons;
  std::vector<std::string> lines;  // from the price line to the sleep question
  float fuelAfter;
  float expensesAfter;
};

// The price draw runs from $0.85 at 0.0 to $1.19 at 0.9999. Spilling starts above 201 gallons but
// then cuts the tank to 200, so 151 + 50 = 201 is kept while 200.5 + 50 = 250.5 becomes 200. The
// spilled fuel is still paid for: 50 x 1.19 = 59.50. Zero and negative amounts print no pay line
// and leave money and tank alone.
TEST(TruckStop, SellsDieselAtTheStopsPriceAndSpillsAbove201Gallons) {
  const Purchase purchases[] = {
      {"50 gallons at $1.02", 0.5f, 100, "50",
       {"Diesel fuel costs $1.02 per gallon.", "     How many gallons do you want? 50", "Pay $ 51.00",
        "So far, you have spent $  241.00", "", "Do you want to get some sleep (Y or N)?"},
       150, 241},
      {"exactly 201 gallons spill nothing", 0.0f, 151, "50",
       {"Diesel fuel costs $0.85 per gallon.", "     How many gallons do you want? 50", "Pay $ 42.50",
        "So far, you have spent $  232.50", "", "Do you want to get some sleep (Y or N)?"},
       201, 232.5f},
      {"250.5 gallons spill 50", 0.9999f, 200.5f, "50",
       {"Diesel fuel costs $1.19 per gallon.", "     How many gallons do you want? 50", "Pay $ 59.50",
        "So far, you have spent $  249.50", "Your tank only holds 200 gallons -- 50  gallons spilled !!", "",
        "Do you want to get some sleep (Y or N)?"},
       200, 249.5f},
      {"none", 0.5f, 100, "0",
       {"Diesel fuel costs $1.02 per gallon.", "     How many gallons do you want? 0",
        "So far, you have spent $  190.00", "", "Do you want to get some sleep (Y or N)?"},
       100, 190},
      {"a negative amount buys nothing", 0.5f, 100, "-20",
       {"Diesel fuel costs $1.02 per gallon.", "     How many gallons do you want? -20",
        "So far, you have spent $  190.00", "", "Do you want to get some sleep (Y or N)?"},
       100, 190},
  };
  for (const Purchase& p : purchases) {
    SCOPED_TRACE(p.name);
    TestMachine m;
    GameState& s = m.game.state;
    prepareStop(s);
    s.fuel = p.fuelBefore;
    s.fuelGauge = p.fuelBefore;
    m.keys.type("y");
    m.keys.typeLine(p.gallons);
    m.random.give({p.priceDraw});

    EXPECT_THROW(visitTruckStop(m.game), ForcedEnd);  // stopped at the sleep question

    EXPECT_EQ(m.row(2), "Truck stop ahead.  Do you want to stop (Y or N)? y");
    // The list starts at row 3, right below the offer. Its empty strings matter too: they check
    // the blank row above the sleep question.
    for (std::size_t i = 0; i < p.lines.size(); ++i) EXPECT_EQ(m.row(3 + static_cast<int>(i)), p.lines[i]);
    EXPECT_EQ(s.fuel, p.fuelAfter);
    EXPECT_EQ(s.fuelGauge, p.fuelAfter);
    EXPECT_EQ(s.expenses, p.expensesAfter);
    // With a spare on board no tire is offered and no tire price drawn.
    EXPECT_EQ(m.random.drawn, 1);
    // The visit's hour is booked before the sleep question.
    EXPECT_EQ(s.hoursElapsed, 11);
    EXPECT_EQ(s.hoursAwake, 5);
    EXPECT_EQ(s.legsSinceStop, 0);
    EXPECT_EQ(s.stopOffered, 0);
  }
}

// The refused amount leaves its prompt on the screen and changes neither money nor fuel. One price
// draw serves both prompts, so the second bill is 10 x 1.02 = 10.20.
TEST(TruckStop, GallonsWhoseBillNoRealCanHoldAreAskedAgain) {
  TestMachine m;
  GameState& s = m.game.state;
  prepareStop(s);
  m.keys.type("y");
  m.keys.typeLine("3E38");  // at $1.02 the bill would pass the largest real
  m.keys.typeLine("10");
  m.random.give({0.5f});

  EXPECT_THROW(visitTruckStop(m.game), ForcedEnd);

  EXPECT_EQ(m.rows(4, 7),
            "     How many gallons do you want? 3E38\n"
            "     How many gallons do you want? 10\n"
            "Pay $ 10.20\n"
            "So far, you have spent $  200.20");
  // 200.2 has no exact float form, so the sum is compared within a few rounding steps.
  EXPECT_FLOAT_EQ(s.expenses, 200.2f);
  EXPECT_EQ(s.fuel, 110);
}

// Refusing sleep wipes the sale from the screen and parks the cursor at row 5. fuelAfterRest stays
// 0, since only a rest sets it.
TEST(TruckStop, NoSleepLeavesAClearScreenForTheDashboard) {
  TestMachine m;
  GameState& s = m.game.state;
  prepareStop(s);
  m.keys.type("y");
  m.keys.typeLine("10");
  m.keys.type("n");
  m.random.give({0.5f});

  visitTruckStop(m.game);

  EXPECT_EQ(m.rows(1, 8), "\n\n\n\n\n\n\n");
  EXPECT_EQ(m.console.screen().cursorRow(), 5);
  EXPECT_EQ(m.console.screen().cursorColumn(), 1);
  EXPECT_EQ(s.stopOffered, 0);
  EXPECT_EQ(s.fuelAfterRest, 0);
  EXPECT_TRUE(m.events.pauses().empty());
}

// An unknown type is noticed only after the number has been asked too, so the script needs an
// answer for both before the question returns. The prices are drawn once ahead of that loop;
// drawing again on a retry would raise the count above 3 and could change the quote. Two retreads
// add $210 and take the wear from 10 to 4.
TEST(TruckStop, WithoutASpareQuotesTirePricesThatHoldThroughAMisunderstoodOrder) {
  TestMachine m;
  GameState& s = m.game.state;
  prepareStop(s);
  s.spareTires = 0;
  m.keys.type("y");
  m.keys.typeLine("0");
  m.keys.type("y");
  m.keys.typeLine("x");
  m.keys.typeLine("1");
  m.keys.type("Y");
  m.keys.typeLine("r");
  m.keys.typeLine("2");
  m.random.give({0.5f, 0.26f, 0.08f});  // diesel, then a new tire at $213 and a retread at $105

  EXPECT_THROW(visitTruckStop(m.game), ForcedEnd);

  EXPECT_EQ(m.rows(5, 16),
            "So far, you have spent $  190.00\n"
            "A new tire costs $213.00.     A retread costs $105.00.\n"
            "     Do you want to buy a tire (Y or N)?y\n"
            "     Which type do you want? x\n"
            "     How many? 1\n"
            "I did not understand your answers.\n"
            "Let's try again!\n"
            "     Do you want to buy a tire (Y or N)?Y\n"
            "     Which type do you want? r\n"
            "     How many? 2\n"
            "\n"
            "Do you want to get some sleep (Y or N)?");
  EXPECT_EQ(s.expenses, 190 + 2 * 105);
  EXPECT_EQ(s.spareTires, 2);
  EXPECT_EQ(s.tireWear, 4);
  EXPECT_EQ(s.buyingAtTruckStop, 0);
  EXPECT_EQ(m.random.drawn, 3);
}

// The n is not echoed here, unlike the y of a purchase, and the sleep question follows on the very
// next row without the blank one.
TEST(TruckStop, RefusedTireLeavesTheQuestionOpenAboveTheSleepQuestion) {
  TestMachine m;
  GameState& s = m.game.state;
  prepareStop(s);
  s.spareTires = 0;
  m.keys.type("y");
  m.keys.typeLine("0");
  m.keys.type("n");
  m.random.give({0.5f, 0.0f, 0.0f});

  EXPECT_THROW(visitTruckStop(m.game), ForcedEnd);

  EXPECT_EQ(m.rows(6, 8),
            "A new tire costs $200.00.     A retread costs $100.00.\n"
            "     Do you want to buy a tire (Y or N)?\n"
            "Do you want to get some sleep (Y or N)?");
  EXPECT_EQ(s.buyingAtTruckStop, 0);
  EXPECT_EQ(s.expenses, 190);
}

struct Rest {
  const char* name;
  int beginsAt;  // hour of day 0..23
  const char* hours;
  std::int16_t exhaustedBefore;
  std::int16_t elapsedAdded;
  const char* daytimeLine;  // "" for a night rest
  std::int16_t sleptAdded;
  std::int16_t awakeAfter;  // from 5
  std::int16_t exhaustedAfter;
};

// Rests begun at 6 AM or 7 PM count as daytime and halve the sleep, while 5 AM and 8 PM count as
// night. A single daytime hour still counts as 1. In these rows 1 or 3 hours of real sleep leave
// hoursAwake at 3 and 4 or more bring it to 0. An exhaustedCount of 4 falls to 1 after the single
// hour but to 0 after a full night.
TEST(TruckStop, RestMovesTheClockAndDaytimeNoiseCostsSleep) {
  const Rest rests[] = {
      {"8 hours from 6 AM", 6, "8", 5, 8, "Thanks to the daytime noise, you got only 4 hours real sleep.", 4, 0, 0},
      {"6 hours from 7 PM", 19, "6", 0, 6, "Thanks to the daytime noise, you got only 3 hours real sleep.", 3, 3, 0},
      {"6 hours from 8 PM", 20, "6", 0, 6, "", 6, 0, 0},
      {"8 hours from 5 AM", 5, "8", 0, 8, "", 8, 0, 0},
      {"1 hour at 10 AM after exhaustion", 10, "1", 4, 1,
       "Thanks to the daytime noise, you got only 1 hours real sleep.", 1, 3, 1},
      // 7.5 hours round on the clock and on the sleep had.
      {"7.5 hours from 11 PM", 23, "7.5", 4, 8, "", 8, 0, 0},
  };
  for (const Rest& r : rests) {
    SCOPED_TRACE(r.name);
    WatchedMachine m;
    GameState& s = m.game.state;
    prepareStop(s);
    // The hour of day is (hoursElapsed + 8) modulo 24. For 6 AM the helper gives 45, the visit
    // makes it 46, and 54 modulo 24 is 6.
    const std::int16_t elapsedBefore = elapsedForRestAt(r.beginsAt);
    s.hoursElapsed = elapsedBefore;
    s.hoursSlept = 20;
    s.exhaustedCount = r.exhaustedBefore;
    m.keys.type("y");
    m.keys.typeLine("0");
    m.keys.type("y");
    m.keys.typeLine(r.hours);
    m.random.give({0.5f});

    visitTruckStop(m.game);

    const std::string prompt = std::string("     How many hours of rest? ") + r.hours;
    // The rest clears the screen before the road message, so these rows survive only in the
    // recorded presentations. For a night rest the expected text ends in two blank rows.
    EXPECT_TRUE(m.display.showed(prompt + "\n\n" + r.daytimeLine));
    // Needed besides the check above, which a night rest could pass on an earlier presentation,
    // before a wrongly printed noise line appeared.
    EXPECT_EQ(m.display.showedRowStarting("Thanks to the daytime noise"), *r.daytimeLine != '\0');
    EXPECT_EQ(s.hoursElapsed, elapsedBefore + 1 + r.elapsedAdded);
    EXPECT_EQ(s.hoursSlept, 20 + r.sleptAdded);
    EXPECT_EQ(s.hoursAwake, r.awakeAfter);
    EXPECT_EQ(s.exhaustedCount, r.exhaustedAfter);
    EXPECT_EQ(s.fuelAfterRest, 1);
    EXPECT_EQ(s.stopOffered, 0);
    EXPECT_EQ(s.fuel, 100);  // freight: nothing burns while the driver sleeps
    EXPECT_EQ(m.row(5), "Time to hit the road again.");
    EXPECT_EQ(m.row(6), "");
    EXPECT_EQ(m.events.pauses(), (std::vector<std::string>{"pause 4", "pause 6", "pause 5"}));
    // The alarm rings in the background: ten tones, and the game went on without waiting for them.
    EXPECT_NE(std::find(m.events.lines.begin(), m.events.lines.end(), "mode background"), m.events.lines.end());
    EXPECT_EQ(alarmTones(m.events), 10);
    EXPECT_EQ(m.console.soundMode(), SoundMode::Background);
    EXPECT_EQ(m.random.valuesLeft(), 0u);
  }
}

// Half an hour leaves the clock and hoursAwake alone, yet it still counts as a rest: fuelAfterRest
// is set and exhaustedCount drops, from 5 to 1 or from 2 to 0.
TEST(TruckStop, RestShorterThanAnHourTakesNoTimeButTheNextGallonsPromptTakesAnHourBack) {
  for (const std::int16_t exhausted : {std::int16_t{2}, std::int16_t{5}}) {
    SCOPED_TRACE(exhausted);
    TestMachine m;
    GameState& s = m.game.state;
    prepareStop(s);
    s.exhaustedCount = exhausted;
    m.keys.type("y");
    m.keys.typeLine("0");
    m.keys.type("y");
    m.keys.typeLine("0.5");
    // One diesel price for each of the two visits made on this machine.
    m.random.give({0.5f, 0.5f});

    visitTruckStop(m.game);

    EXPECT_EQ(m.row(8), "     How many hours of rest? 0.5");  // the screen is not cleared
    EXPECT_EQ(s.hoursElapsed, 11);
    EXPECT_EQ(s.hoursAwake, 5);
    EXPECT_EQ(s.exhaustedCount, exhausted > 3 ? 1 : 0);
    EXPECT_EQ(s.fuelAfterRest, 1);
    EXPECT_EQ(s.stopOffered, 0);
    EXPECT_TRUE(m.events.pauses().empty());

    // The next stop: its gallons prompt gives back an hour and its own hour books one again.
    s.legsSinceStop = 4;
    m.keys.type("y");
    m.keys.typeLine("10");
    EXPECT_THROW(visitTruckStop(m.game), ForcedEnd);
    // The clock goes 11 - 1 + 1 = 11. hoursAwake gives back its hour too but gains none from the
    // visit, so it falls from 5 to 4, and the flag is cleared.
    EXPECT_EQ(s.hoursElapsed, 11);
    EXPECT_EQ(s.hoursAwake, 4);
    EXPECT_EQ(s.fuelAfterRest, 0);
  }
}

// Ten hours at 7 gallons would burn 70 of the 50 on board, so the tank stops at 0 and the damage
// draw follows. The second sale reuses the first price: two draws cover the whole visit.
TEST(TruckStop, OrangeReeferEmptyingTheTankDamagesTheLoadAndOffersMoreAtTheSamePrice) {
  WatchedMachine m;
  GameState& s = m.game.state;
  prepareStop(s);
  s.cargoType = 1;
  s.fuel = 50;
  s.fuelGauge = 50;
  s.hoursElapsed = elapsedForRestAt(20);
  const std::int16_t elapsedBefore = s.hoursElapsed;
  // The answers are, in order, stop, no diesel, sleep, 10 hours, buy more and 100 gallons. Nothing
  // is left for the second sleep question.
  m.keys.type("y");
  m.keys.typeLine("0");
  m.keys.type("y");
  m.keys.typeLine("10");
  m.keys.type("y");
  m.keys.typeLine("100");
  m.random.give({0.5f, 0.7f});  // diesel at $1.02, then 2 steps of damage

  EXPECT_THROW(visitTruckStop(m.game), ForcedEnd);  // stopped at the second sleep question

  EXPECT_TRUE(m.display.showed("     How many hours of rest? 10\n"
                               "     Sitting with the refer unit off is damaging the oranges."));
  EXPECT_EQ(m.row(5), "Time to hit the road again.");
  EXPECT_EQ(m.row(6), "You now have 0 gallons of fuel.");
  EXPECT_EQ(m.row(7), "Do you want to buy more (Y or N)? y");
  EXPECT_EQ(m.row(8), "Diesel fuel costs $1.02 per gallon.");
  EXPECT_EQ(m.row(9), "     How many gallons do you want? 100");
  EXPECT_EQ(m.row(10), "Pay $102.00");
  EXPECT_EQ(m.row(11), "So far, you have spent $  292.00");
  EXPECT_EQ(m.row(13), "Do you want to get some sleep (Y or N)?");
  EXPECT_EQ(s.cargoDamage, 2);
  EXPECT_EQ(s.fuel, 100);
  EXPECT_EQ(s.fuelGauge, 100);
  // The visit's hour, the rest, the hour given back at the gallons prompt, the visit's hour again.
  EXPECT_EQ(s.hoursElapsed, elapsedBefore + 1 + 10 - 1 + 1);
  // The 10 hours of night sleep bring hoursAwake to 0 before the gallons prompt takes an hour
  // back; it is not held at zero.
  EXPECT_EQ(s.hoursAwake, -1);
  EXPECT_EQ(s.hoursSlept, 17);
  EXPECT_EQ(s.fuelAfterRest, 0);
  EXPECT_EQ(m.random.drawn, 2);
}

// The rest begins at 7 PM, so only 4 of the 8 hours are real sleep, but the unit runs for all 8: 8
// x 7 = 56 gallons come off tank and gauge alike. The message drops the fraction of 44.6.
TEST(TruckStop, OrangeReeferBurnsSevenGallonsAnHourOfRest) {
  TestMachine m;
  GameState& s = m.game.state;
  prepareStop(s);
  s.cargoType = 1;
  s.fuel = 100.6f;
  s.fuelGauge = 98;
  m.keys.type("y");
  m.keys.typeLine("0");
  m.keys.type("y");
  m.keys.typeLine("8");
  m.keys.type("n");
  m.random.give({0.5f});

  visitTruckStop(m.game);

  EXPECT_FLOAT_EQ(s.fuel, 44.6f);
  EXPECT_FLOAT_EQ(s.fuelGauge, 42);
  EXPECT_EQ(m.row(6), "You now have 44 gallons of fuel.");
  EXPECT_EQ(m.row(7), "Do you want to buy more (Y or N)? n");
  EXPECT_EQ(s.cargoDamage, 0);
  // With the buying question to answer, the third pause of a freight rest does not occur.
  EXPECT_EQ(m.events.pauses(), (std::vector<std::string>{"pause 4", "pause 6"}));
  EXPECT_EQ(m.random.drawn, 1);
}

struct LongRest {
  const char* name;
  std::int16_t elapsedBefore;
  std::int16_t sleptBefore;
  const char* hours;
  bool accepted;
  std::int16_t elapsedAfter;
  std::int16_t sleptAfter;
};

// Both totals are 16-bit and must be tested before being stored. The visit makes the clock 32761,
// so 7 hours would reach 32768 while 6 end exactly on 32767. That rest starts at 9 AM, hence 3
// hours of sleep and 20 + 3 = 23.
TEST(TruckStop, RestThatWouldCarryTheClockOrTheSleepPast32767IsAskedAgain) {
  const LongRest rests[] = {
      {"clock to 32768", 32760, 20, "7", false, 32761, 20},
      {"clock to 32767", 32760, 20, "6", true, 32767, 23},
      // 1 PM: 6 hours give 3 of real sleep, 4 give 2; the sleep had decides, not the hours asked.
      {"sleep to 32768", 100, 32765, "6", false, 101, 32765},
      {"sleep to 32767", 100, 32765, "4", true, 105, 32767},
  };
  for (const LongRest& r : rests) {
    SCOPED_TRACE(r.name);
    TestMachine m;
    GameState& s = m.game.state;
    prepareStop(s);
    s.hoursElapsed = r.elapsedBefore;
    s.hoursSlept = r.sleptBefore;
    // A rest that went ahead would lower this count, so finding 5 afterwards shows that a refused
    // one was turned away before it touched the state.
    s.exhaustedCount = 5;
    m.keys.type("y");
    m.keys.typeLine("0");
    m.keys.type("y");
    m.keys.typeLine(r.hours);
    m.random.give({0.5f});

    if (r.accepted) {
      visitTruckStop(m.game);
      EXPECT_EQ(m.row(5), "Time to hit the road again.");
      EXPECT_EQ(s.fuelAfterRest, 1);
    } else {
      EXPECT_THROW(visitTruckStop(m.game), ForcedEnd);  // the question again, with no answer left
      EXPECT_EQ(m.row(8), std::string("     How many hours of rest? ") + r.hours);
      EXPECT_EQ(m.row(9), "     How many hours of rest?");
      EXPECT_EQ(s.exhaustedCount, 5);
      EXPECT_EQ(s.fuelAfterRest, 0);
    }
    // A refused rest leaves only the visit's own hour on the clock: 32760 becomes 32761 and 100
    // becomes 101, with the sleep total unchanged.
    EXPECT_EQ(s.hoursElapsed, r.elapsedAfter);
    EXPECT_EQ(s.hoursSlept, r.sleptAfter);
  }
}

}  // namespace
}  // namespace haulaby
