/*
 * Checks what the announcement stream says of the things a console shows and plays. A test draws
 * through the console, then makes the game wait by a timed pause or a read, because drawing alone
 * tells nothing, and collects the lines with `take()`. Taking empties the collection, so each
 * expectation covers only what was said since the one before. Reviews are the exception: they
 * answer at the call, without a wait. The last test runs the real title in place of drawing by
 * hand.
 */
#include "telling/announcement_stream.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/cp437.hpp"
#include "console/keys.hpp"
#include "flow/title.hpp"
#include "telling/told_console.hpp"

namespace haulaby {
namespace {

using Lines = std::vector<std::string>;
using test::PolledKeys;
using test::ToldConsole;

TEST(AnnouncementStream, SaysEachLineOnceWhenTheGameNextWaits) {
  ToldConsole<> t;
  t.console.printLine({"The first line."});
  t.console.printLine({"The second line."});
  EXPECT_EQ(t.said.take(), Lines{});  // nothing while the game draws
  t.console.timedPause(1);
  EXPECT_EQ(t.said.take(), (Lines{"The first line.", "The second line."}));
  t.console.timedPause(1);
  EXPECT_EQ(t.said.take(), Lines{});  // nothing new; the pause itself is not told
  // Row 2 already held a line that was told. Different text in the same place is news, while the
  // untouched row 1 is not repeated.
  t.console.moveCursor(2, 1);
  t.console.printLine({"A line over the second."});
  t.console.timedPause(1);
  EXPECT_EQ(t.said.take(), Lines{"A line over the second."});
}

TEST(AnnouncementStream, LinesThatScrollOffBeforeTheWaitStillCount) {
  ToldConsole<> t;
  Lines printed;
  // Thirty lines overflow the screen, so the first are gone by the time of the pause. The stream
  // has to gather lines as they are printed; reading the screen at the wait would miss them.
  for (int n = 1; n <= 30; ++n) {
    printed.push_back("Line " + std::to_string(n) + ".");
    t.console.printLine({printed.back()});
  }
  t.console.timedPause(1);
  EXPECT_EQ(t.said.take(), printed);
}

TEST(AnnouncementStream, AColourChangeIsNoNewsAndAFlashingBannerIsOneLine) {
  ToldConsole<> t;
  Console& c = t.console;
  c.printLine({"Hello."});
  c.timedPause(1);
  // Drops the first telling, so that the repaint below is judged alone.
  t.said.take();
  c.moveCursor(1, 1);
  c.setColors(14);
  c.printOn({"Hello."});
  c.timedPause(1);
  EXPECT_EQ(t.said.take(), Lines{});

  c.clearScreen();
  // Five passes paint the same three rows in colours 10 to 14. One line is expected for all of
  // them, with the text of the neighbouring rows joined by single spaces.
  for (int color = 10; color <= 14; ++color) {
    c.setColors(color);
    c.moveCursor(12, 37);
    c.printLine({"WELCOME"});
    c.moveCursor(13, 39);
    c.printLine({"TO"});
    c.moveCursor(14, 36);
    c.printLine({"NEW YORK!"});
    c.busyPause(50);
  }
  c.timedPause(1);
  EXPECT_EQ(t.said.take(), Lines{"WELCOME TO NEW YORK!"});
}

// A screen of fields drawn afresh each time, at rows of its own: only what changed is told.
TEST(AnnouncementStream, FieldsDrawnAgainWhereTheSameLabelsStoodTellOnlyTheValuesThatChanged) {
  ToldConsole<> t;
  Console& c = t.console;
  // Clears the screen on every call, so an unchanged field can be recognised only by what the
  // stream remembers of earlier screens. Returns just the lines told for this drawing.
  auto draw = [&](const std::string& fuel, const std::string& feeling) {
    c.clearScreen();
    c.moveCursor(10, 1);
    c.printOn({"Fuel: " + fuel});
    c.moveCursor(10, 30);
    c.printLine({"Speed:  55"});
    c.moveCursor(11, 5);
    c.printLine({"Cruising on I-40."});
    c.printLine({"You are feeling: " + feeling});
    c.timedPause(1);
    return t.said.take();
  };
  // The first drawing is told in full. Fields apart on one row are joined with a comma, and the
  // two spaces after "Speed:" shrink to one.
  EXPECT_EQ(draw("190", "fine"), (Lines{"Fuel: 190, Speed: 55", "Cruising on I-40.", "You are feeling: fine"}));
  // Speed shares the row with Fuel but kept its value, so it is left out.
  EXPECT_EQ(draw("173", "fine"), Lines{"Fuel: 173"});
  // Letters spaced out for show, "b o r e d", are told as the word they form.
  EXPECT_EQ(draw("156", "b o r e d"), (Lines{"Fuel: 156", "You are feeling: bored"}));

  // A screen that stands in between for one wait and leaves the fields' row blank does not make
  // them news again.
  c.clearScreen();
  c.moveCursor(10, 1);
  c.printOn({"Fuel: 156"});
  c.moveCursor(10, 30);
  c.printLine({"Speed:  55"});
  c.moveCursor(11, 1);
  c.printLine({"You have just passed Barstow."});
  c.timedPause(1);
  EXPECT_EQ(t.said.take(), Lines{"You have just passed Barstow."});
  // Row 11 held the Barstow line in between, so its old text is news again. The feeling's row was
  // only blank in between, and its value is the one last told, so it stays unsaid.
  EXPECT_EQ(draw("156", "b o r e d"), Lines{"Cruising on I-40."});

  // Other labels in the same place are told whole.
  c.clearScreen();
  c.moveCursor(10, 1);
  c.printLine({"Day: Monday      Time:  8 AM"});
  c.timedPause(1);
  EXPECT_EQ(t.said.take(), Lines{"Day: Monday, Time: 8 AM"});
}

TEST(AnnouncementStream, SaysEachQuestionWithWhatItAccepts) {
  // The hint in brackets follows the kind of read: the accepted keys are listed with upper and
  // lower case as one, so "YyNn" becomes "Y or N", while line input asks for an answer or a number
  // and Enter.
  const struct {
    std::string key;  // typed to answer
    std::function<void(Console&)> ask;
    std::string said;
  } cases[] = {
      {"2",
       [](Console& c) {
         c.printOn({"Which type of cargo do you want (1, 2, or 3)? "});
         c.waitForKey("123");
       },
       "Which type of cargo do you want (1, 2, or 3)? (press 1, 2 or 3)"},
      {"y",
       [](Console& c) {
         c.printOn({"Do you want replacements (Y or N)?"});
         c.waitForKey("YyNn");
       },
       "Do you want replacements (Y or N)? (press Y or N)"},
      {" ",
       [](Console& c) {
         c.printOn({"PRESS THE SPACE BAR TO CONTINUE..."});
         c.waitForSpace();
       },
       "PRESS THE SPACE BAR TO CONTINUE... (press the space bar)"},
      {"x",
       [](Console& c) {
         c.printOn({"Go on "});
         c.readKey();
       },
       "Go on (press any key)"},
      {"no\r", [](Console& c) { c.inputText("Do You Need Instructions"); },
       "Do You Need Instructions? (type your answer, then Enter)"},
      {"55\r", [](Console& c) { c.inputInteger("How fast do you wish to go (20-100)"); },
       "How fast do you wish to go (20-100)? (type a number, then Enter)"},
  };
  for (const auto& c : cases) {
    ToldConsole<> t;
    // Queued before the question is asked, since the read inside `ask` has to find its answer. A
    // new machine for each case keeps one question from counting as already said for the next.
    t.keys.type(c.key);
    c.ask(t.console);
    EXPECT_EQ(t.said.take(), Lines{c.said});
  }
}

TEST(AnnouncementStream, AQuestionAskedAgainWithNothingNewIsNotSaidAgainNorTheKeyWrittenAfterIt) {
  ToldConsole<> t;
  Console& c = t.console;
  t.keys.type("xy");
  c.printOn({"Truck stop ahead.  Do you want to stop (Y or N)? "});
  EXPECT_EQ(c.waitForKey("YyNn"), "x");  // not an answer: the game asks again
  const std::string answer = c.waitForKey("YyNn");
  // Writes the answer on the question's own row, which changes that row's text. The expected lines
  // show that this neither repeats the question nor tells the "y".
  c.printLine({answer});
  c.printLine({"Diesel fuel costs $1.02 per gallon."});
  c.timedPause(1);
  EXPECT_EQ(t.said.take(), (Lines{"Truck stop ahead. Do you want to stop (Y or N)? (press Y or N)",
                                  "Diesel fuel costs $1.02 per gallon."}));
}

TEST(AnnouncementStream, TypingIsThePlayersOwnButTheBeepAndTheRequestToRedoAreTold) {
  ToldConsole<> t;
  Console& c = t.console;
  // All the keys for both reads are queued at once: a, b, Home, c and Enter answer the name, then
  // x and Enter are refused as a number, and 5 and Enter are taken. Home must not disturb the
  // line, which still reads "abc".
  t.keys.type("ab");
  t.keys.typeKey(keys::Home);  // refused by the line editor with its beep
  t.keys.typeLine("c");
  t.keys.typeLine("x");  // not a number
  t.keys.typeLine("5");
  EXPECT_EQ(c.inputText("Name"), "abc");
  EXPECT_EQ(c.inputInteger("Speed"), 5);
  c.timedPause(1);
  // Unlike a key question polled again on an unchanged screen, the Speed question is expected
  // twice, because it is asked anew after the request to redo.
  EXPECT_EQ(t.said.take(), (Lines{"Name? (type your answer, then Enter)", "(beep)",
                                  "Speed? (type a number, then Enter)", "?Redo from start",
                                  "Speed? (type a number, then Enter)"}));
}

// The title's loop: the number drawn again at every pass of a timed read is said once, as it stands
// when the loop ends.
TEST(AnnouncementStream, AValueATimedReadKeepsRedrawingIsSaidOnceWhenItStops) {
  ToldConsole<PolledKeys> t;
  Console& c = t.console;
  // Each empty string is a poll that finds no key, which keeps the loop below redrawing until the
  // space arrives.
  t.keys.poll({"", "", "", "", " "});
  c.moveCursor(7, 28);
  c.printOn({"Press SPACE BAR to go on..."});
  const std::int16_t numbers[] = {1001, 2002, 33};
  for (std::int16_t number : numbers) {
    c.moveCursor(5, 10);
    c.printLine({number});
    if (c.pollKeyWithin(0.05, " ") == " ") break;
  }
  // The prompt is told while the loop runs, but the number is held back until the pause that
  // follows.
  EXPECT_EQ(t.said.take(), Lines{"Press SPACE BAR to go on... (press the space bar)"});
  c.timedPause(4);
  EXPECT_EQ(t.said.take(), Lines{"33"});  // the tail of 2002 is left on the screen, not in the value
}

TEST(AnnouncementStream, DrawingsAreDescribedNeverSpelled) {
  ToldConsole<> t;
  Console& c = t.console;
  const char* const box[] = {"╔════╗", "║ hi ║", "╚════╝"};
  for (int row = 0; row < 3; ++row) {
    c.moveCursor(3 + row, 10);
    c.screen().writeText(utf8ToCp437(box[row]));
  }
  c.moveCursor(7, 1);
  c.printLine({"Below the box."});
  c.timedPause(1);
  // Three rows of frame give a single "(line drawing)", and the text inside is told without the
  // border characters on either side of it.
  EXPECT_EQ(t.said.take(), (Lines{"(line drawing)", "hi", "Below the box."}));
}

TEST(AnnouncementStream, TunesAreMusicAndNoisesAreSoundsInTheOrderTheyCame) {
  ToldConsole<> t;
  Console& c = t.console;
  c.printLine({"Before."});
  c.playMusic("MBN50N0N50");
  c.printLine({"After."});
  // Tones with no text between them count as one noise, so three of them give one "(sound)", and
  // the stop that follows adds nothing.
  for (int frequency : {1000, 2000, 3000}) c.playTone(frequency, 1);
  c.playTone(99, 0);
  c.timedPause(1);
  EXPECT_EQ(t.said.take(), (Lines{"Before.", "(music)", "After.", "(sound)"}));
  c.playTone(99, 0);  // a stop alone sounds nothing
  c.timedPause(1);
  EXPECT_EQ(t.said.take(), Lines{});
}

TEST(AnnouncementStream, ReviewsAnswerAtOnceTheFirstLineInterrupting) {
  ToldConsole<> t;
  Console& c = t.console;
  t.stream.review(Review::RepeatLast);
  // The "! " marks a line that interrupts; only the first line of a review carries it.
  EXPECT_EQ(t.said.take(), Lines{"! (nothing has been said yet)"});

  c.printLine({"             Day: Monday            Time:  9 AM"});
  c.printLine();
  c.printLine({"Cruising on I-15 in California."});
  c.printLine({"You are feeling: fine"});
  c.printLine({"Time to hit the road again."});
  c.timedPause(1);
  // Taken before the review, so that the repeat is seen by itself. Five lines were printed but
  // four are expected, as the empty one is not told.
  const Lines said = t.said.take();
  t.stream.review(Review::RepeatLast);
  EXPECT_EQ(t.said.take(), (Lines{"! Day: Monday, Time: 9 AM", "Cruising on I-15 in California.",
                                  "You are feeling: fine", "Time to hit the road again."}));
  EXPECT_EQ(said.size(), 4u);
  t.stream.review(Review::Dashboard);
  // The closing remark, "Time to hit the road again.", is on the screen and in the repeat above,
  // but is not part of the dashboard.
  EXPECT_EQ(t.said.take(), (Lines{"! Day: Monday, Time: 9 AM", "Cruising on I-15 in California.",
                                  "You are feeling: fine"}));
  t.stream.review(Review::Question);
  EXPECT_EQ(t.said.take(), Lines{"! (the game asks nothing now)"});

  // No wait follows the clearing: the review has to answer from the screen as it stands at the
  // call.
  c.clearScreen();
  t.stream.review(Review::WholeScreen);
  EXPECT_EQ(t.said.take(), Lines{"! (the screen is blank)"});
  t.stream.review(Review::Dashboard);
  EXPECT_EQ(t.said.take(), Lines{"! (no dashboard on this screen)"});
}

// The real title: its drawing is told as such and its flickering number only as the one chosen; the
// question header drawn last is told as the console closes.
TEST(AnnouncementStream, TellsTheTitleWithoutABoxCharacterOrAFlickeringNumber) {
  // Declared outside the block, so that it outlives the console and still receives the lines told
  // while that is destroyed. Taking them inside the block would miss the header.
  test::Said said;
  {
    VirtualClock clock;
    PolledKeys keys{clock};
    VirtualDisplay display;
    SilentAudio audio;
    // Declared before the console and therefore destroyed after it, so the console's closing lines
    // still have a stream to go to.
    AnnouncementStream stream{said};
    Console console{display, keys, clock, audio, &stream};
    test::TestRandom random;
    Game game{console, random};
    // The values are used in the order given, two for the tune and then one for each number. A
    // draw beyond these five would fail the test.
    random.give({0.0f, 0.2f});        // title tune 1 at once
    random.give({0.1f, 0.2f, 0.3f});  // the numbers 1001, 2001 and 3001
    // Four polls without a key let the number flicker on to 3001 before the space stops it; 1001
    // and 2001 must not appear among the lines.
    keys.poll({"", "", "", "", " "});
    showTitle(game);
  }
  const Lines lines = said.take();
  EXPECT_EQ(lines, (Lines{"(line drawing)", "by Quennimore", "(music)",
                          "Press SPACE BAR to go on... (press the space bar)", "3001", "Haulaby, Version 4.0",
                          "By: QUENNIMORE"}));
  // U+2500..U+259F, the box-drawing and block characters, begin with these bytes in UTF-8.
  for (const std::string& line : lines)
    for (const char* drawing : {"\xE2\x94", "\xE2\x95", "\xE2\x96"})
      EXPECT_EQ(line.find(drawing), std::string::npos) << line;
}

}  // namespace
}  // namespace haulaby
